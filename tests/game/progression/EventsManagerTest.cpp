#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/flow/VortaConfigManager.h"
#include "game/progression/EventsManager.h"
#include "platform/storage/Files.h"
#include "platform/testing/LoopbackHttpServer.h"
#include "platform/testing/TempDataFolder.h"
#include "platform/testing/TestWorld.h"
#include "platform/text/Clock.h"

namespace Vorta {
namespace {

// An event with the given id, starting and ending that many days from now.
std::string Event(const std::string& id, double startDays, double endDays) {
    const platform::DateTime now = platform::Clock::Now();
    return R"({"id":")" + id + R"(","type":"Weekend","replayable":"2","initTime":")" +
           now.AddDays(startDays).ToString() + R"(","endTime":")" +
           now.AddDays(endDays).ToString() + R"(","levels":[{"id":12},{"id":"13"}],)" +
           R"("checkpoints":[{"id":"13","reward":[{"CoinMagnet":2}]}]})";
}

std::string Feed(const std::vector<std::string>& events) {
    std::string joined;
    for (const std::string& event : events) joined += (joined.empty() ? "" : ",") + event;
    return R"({"version":"3","events":[)" + joined + "]}";
}

// A resource folder whose feed setting names a loopback host, and the events switch as given.
class EventsFeed {
  public:
    explicit EventsFeed(bool eventsEnabled, bool hostSet = true) : world(resources.Path()) {
        std::filesystem::create_directories(resources.Path() / "Files");
        std::ofstream(resources.Path() / "Files/EventsHost.txt")
            << (hostSet ? server.BaseUrl() : "") << "\n";
        // Created before the configuration is read, as at launch: its own first load is off.
        EventsManager::Instance();
        auto app = std::make_shared<AppConfigData>();
        app->eventsEnabled = eventsEnabled;
        VortaConfigManager::Instance()->AppConfig = app;
        token_ = EventsManager::OnEventsLoaded.Subscribe([this] { ++notified; });
    }
    ~EventsFeed() { EventsManager::OnEventsLoaded.Unsubscribe(token_); }

    // Serves the feed, runs one forced load and lets it finish.
    EventsManager* Load(const std::string& reply, int status = 200) {
        server.Route(EventsManager::EVENTS_PATH, reply, status);
        EventsManager* manager = EventsManager::Instance();
        manager->Init(true);
        world.StepFrames(3);
        return manager;
    }
    static std::optional<std::string> Cached() {
        return platform::Files::ReadAllText(EventsManager::EVENTS_FILE);
    }

    platform::TempDataFolder resources;
    platform::LoopbackHttpServer server;
    platform::testing::TestWorld world;
    int notified = 0;

  private:
    int token_ = 0;
};

TEST(EventsManager, NothingIsFetchedWhileTheSwitchIsOffOrNoHostIsSet) {
    {
        EventsFeed off(false);
        EventsManager* manager = off.Load(Feed({Event("a", -1, 1)}));
        EXPECT_TRUE(manager->isInitialized);
        EXPECT_FALSE(manager->Events);
        EXPECT_FALSE(EventsFeed::Cached());
        EXPECT_EQ(off.notified, 0);
    }
    EventsFeed noHost(true, false);
    EventsManager* manager = noHost.Load(Feed({Event("a", -1, 1)}));
    EXPECT_FALSE(EventsFeed::Cached());
    EXPECT_FALSE(manager->Events);
    EXPECT_TRUE(noHost.world.log().Contains("No events address is set"));
}

TEST(EventsManager, AGoodFeedIsCachedReadAndTheLastLiveEventBecomesCurrent) {
    EventsFeed feed(true);
    const std::string good =
        Feed({Event("ended", -3, -2), Event("first", -1, 1), Event("second", -1, 2)});
    EventsManager* manager = feed.Load(good);
    EXPECT_EQ(EventsFeed::Cached(), good);
    ASSERT_TRUE(manager->Events);
    EXPECT_EQ(manager->Events->Version, "3");
    ASSERT_EQ(manager->Events->Events.size(), 3u);
    const EventItem& first = manager->Events->Events[1];
    EXPECT_EQ(first.EventType, EventType::Weekend);
    EXPECT_EQ(first.Replayable, 2);
    ASSERT_EQ(first.Levels.size(), 2u);
    EXPECT_EQ(first.Levels[0].first, "12");
    ASSERT_EQ(first.Checkpoints.size(), 1u);
    EXPECT_EQ(first.Checkpoints[0].Rewards[0].ID, "CoinMagnet");
    EXPECT_EQ(first.Checkpoints[0].Rewards[0].Quantity, 2);
    ASSERT_TRUE(manager->CurrentEvent);
    EXPECT_EQ(manager->CurrentEvent->Id, "second");
    EXPECT_EQ(feed.notified, 1);
}

TEST(EventsManager, ABadReplyFallsBackOnTheCachedCopy) {
    struct Case {
        const char* name;
        std::string reply;
        int status;
        // Events read from the cache.
        int notifications;
        std::string cachedAfter;
    };
    const std::string cached = Feed({Event("cached", -1, 1)});
    const std::string wrongType = R"({"events":[{"id":3}]})";
    const Case cases[] = {
        {"a server error", "oops", 500, 1, cached},
        {"a reply that is not an object", "[1, 2]", 200, 1, cached},
        {"a reply that is not JSON: an empty list, then the cache", "{not json", 200, 2, cached},
        // Never saved over the good copy, which is read instead.
        {"an object with a value of the wrong type", wrongType, 200, 1, cached},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventsFeed feed(true);
        EventsManager* manager = feed.Load(cached);
        ASSERT_EQ(feed.notified, 1);
        feed.notified = 0;
        manager->Events.reset();
        feed.Load(c.reply, c.status);
        EXPECT_EQ(feed.notified, c.notifications);
        EXPECT_EQ(EventsFeed::Cached(), c.cachedAfter);
        ASSERT_TRUE(manager->Events);
        ASSERT_EQ(manager->Events->Events.size(), 1u);
        EXPECT_EQ(manager->Events->Events[0].Id, "cached");
    }
}

}  // namespace
}  // namespace Vorta
