/*
 * Checks how the events manager loads, caches and reads the events feed, and how it answers
 * questions about the current event. The loading tests go through EventsFeed, which sets up a host
 * and the events switch, serves a reply, forces a load and counts the notifications that follow.
 * The tests on EventsReading skip loading and put a list and a current event straight into the
 * manager. Both reach the manager through Instance(), and its results are looked at only after the
 * world has stepped the frames a load needs.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/flow/VortaConfigManager.h"
#include "game/progression/EventsManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/LoopbackHttpServer.h"
#include "platform/testing/TempDataFolder.h"
#include "platform/testing/TestWorld.h"
#include "platform/text/Clock.h"

namespace Vorta {
namespace {

// An event with the given id, starting and ending that many days from now.
std::string Event(const std::string& id, double startDays, double endDays) {
    // One clock reading serves both times, so their distance is exactly endDays minus startDays.
    // The level ids are written once as a number and once as text, because the reader has to
    // accept both.
    const platform::DateTime now = platform::Clock::Now();
    return R"({"id":")" + id + R"(","type":"Weekend","replayable":"2","initTime":")" +
           now.AddDays(startDays).ToString() + R"(","endTime":")" +
           now.AddDays(endDays).ToString() + R"(","levels":[{"id":12},{"id":"13"}],)" +
           R"("checkpoints":[{"id":"13","reward":[{"CoinMagnet":2}]}]})";
}

std::string Feed(const std::vector<std::string>& events) {
    std::string joined;
    // The comma goes in front of every event but the first, so no events give an empty array.
    for (const std::string& event : events) joined += (joined.empty() ? "" : ",") + event;
    return R"({"version":"3","events":[)" + joined + "]}";
}

// Where the feed setting points: the loopback server, nowhere, or a port nobody listens on.
enum class Host { Served, None, Down };

// A resource folder whose feed setting names the host as given, and the events switch as given.
class EventsFeed {
  public:
    // The world is built from the path of resources, so that member has to be declared before it.
    explicit EventsFeed(bool eventsEnabled, Host host = Host::Served) : world(resources.Path()) {
        std::filesystem::create_directories(resources.Path() / "Files");
        const std::string address = host == Host::Served ? server.BaseUrl()
                                    : host == Host::Down ? "http://127.0.0.1:9"
                                                         : "";
        // The temporary stream closes at the end of this statement, so the address is on disk
        // before the manager is created.
        std::ofstream(resources.Path() / "Files/EventsHost.txt") << address << "\n";
        // Created before the configuration is read, as at launch: its own first load is off.
        EventsManager::Instance();
        auto app = std::make_shared<AppConfigData>();
        app->eventsEnabled = eventsEnabled;
        VortaConfigManager::Instance()->AppConfig = app;
        // The event is static and outlives this object, while the callback keeps a bare this.
        token_ = EventsManager::OnEventsLoaded.Subscribe([this] { ++notified; });
    }
    // Without this, a load in a later test would count on a destroyed object.
    ~EventsFeed() { EventsManager::OnEventsLoaded.Unsubscribe(token_); }

    // Serves the feed, runs one forced load and lets it finish.
    EventsManager* Load(const std::string& reply, int status = 200,
                        std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
        // The route is set before the load starts. A second call on the same object replaces the
        // reply, which lets a test follow a good load with a bad one.
        server.Route(EventsManager::EVENTS_PATH, reply, status, delay);
        EventsManager* manager = EventsManager::Instance();
        manager->Init(true);
        world.StepFrames(3);
        return manager;
    }
    // Empty when the file cannot be read, which is how the tests see that nothing was saved.
    static std::optional<std::string> Cached() {
        return platform::Files::ReadAllText(EventsManager::EVENTS_FILE);
    }
    static void Cache(const std::string& text) {
        // A failed assertion returns from this helper only, and the calling test goes on.
        ASSERT_TRUE(platform::Files::WriteAllText(EventsManager::EVENTS_FILE, text));
    }

    platform::TempDataFolder resources;
    platform::LoopbackHttpServer server;
    platform::testing::TestWorld world;
    // Counts the loads that notified since construction. A test that loads twice sets it back to 0
    // in between.
    int notified = 0;

  private:
    int token_ = 0;
};

TEST(EventsManager, NothingIsFetchedWhileTheSwitchIsOffOrNoHostIsSet) {
    {
        // The block destroys this object before the next one sets up its own folder and world.
        EventsFeed off(false);
        // The served reply is a good one, so only the switch can keep it from arriving.
        EventsManager* manager = off.Load(Feed({Event("a", -1, 1)}));
        // With the switch off, the manager still counts as initialized, although it has no events,
        // cache or notification.
        EXPECT_TRUE(manager->isInitialized);
        EXPECT_FALSE(manager->Events);
        EXPECT_FALSE(EventsFeed::Cached());
        EXPECT_EQ(off.notified, 0);
    }
    EventsFeed noHost(true, Host::None);
    EventsManager* manager = noHost.Load(Feed({Event("a", -1, 1)}));
    EXPECT_FALSE(EventsFeed::Cached());
    EXPECT_FALSE(manager->Events);
    EXPECT_TRUE(noHost.world.log().Contains("No events address is set"));
}

TEST(EventsManager, AGoodFeedIsCachedReadAndTheLastLiveEventBecomesCurrent) {
    EventsFeed feed(true);
    // "ended" finished two days ago, while "first" and "second" are both running. The later one in
    // the list wins, although "first" ends sooner.
    const std::string good =
        Feed({Event("ended", -3, -2), Event("first", -1, 1), Event("second", -1, 2)});
    EventsManager* manager = feed.Load(good);
    EXPECT_EQ(EventsFeed::Cached(), good);
    ASSERT_TRUE(manager->Events);
    EXPECT_EQ(manager->Events->Version, "3");
    // The ended event stays in the list and is only passed over as the current one, so "first" is
    // at index 1.
    ASSERT_EQ(manager->Events->Events.size(), 3u);
    const EventItem& first = manager->Events->Events[1];
    EXPECT_EQ(first.EventType, EventType::Weekend);
    EXPECT_EQ(first.Replayable, 2);
    ASSERT_EQ(first.Levels.size(), 2u);
    // The feed has the number 12 here, and the reader turns it into the text key.
    EXPECT_EQ(first.Levels[0].first, "12");
    ASSERT_EQ(first.Checkpoints.size(), 1u);
    // A reward such as {"CoinMagnet":2} is read with its key as the ID and its value as the
    // quantity.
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
    // This parses as JSON, but an event id has to be text, unlike a level id.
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
        // The first load is good and fills the cache that the bad reply then falls back on.
        EventsManager* manager = feed.Load(cached);
        ASSERT_EQ(feed.notified, 1);
        feed.notified = 0;
        // Emptied so that the events found below can only come from the second load.
        manager->Events.reset();
        feed.Load(c.reply, c.status);
        EXPECT_EQ(feed.notified, c.notifications);
        EXPECT_EQ(EventsFeed::Cached(), c.cachedAfter);
        ASSERT_TRUE(manager->Events);
        ASSERT_EQ(manager->Events->Events.size(), 1u);
        EXPECT_EQ(manager->Events->Events[0].Id, "cached");
    }
}

TEST(EventsManager, TheCurrentEventOutlivesItsEndAndAnOverplayedOneIsNotActive) {
    EventsFeed feed(true);
    // Event takes days, so one second is 1/86400 of a day.
    const double second = 1.0 / (24 * 60 * 60);
    EventsManager* manager =
        feed.Load(Feed({Event("soon", 30 * second, 60 * second), Event("short", -1, 10 * second)}));
    ASSERT_TRUE(manager->CurrentEvent);
    EXPECT_EQ(manager->CurrentEvent->Id, "short");
    EXPECT_TRUE(manager->HasActiveEvent());
    // Plays are counted in the preferences under the event's id. With replayable at 2, a count of
    // 2 still passes and 3 does not.
    platform::Prefs::SetInt("played_event_short", 2);
    EXPECT_TRUE(manager->HasActiveEvent()) << "replayable twice";
    platform::Prefs::SetInt("played_event_short", 3);
    EXPECT_FALSE(manager->HasActiveEvent());
    platform::Prefs::DeleteKey("played_event_short");

    // At 20 seconds "short" has been over for 10, and "soon" starts in another 10, so it is coming
    // but not active.
    feed.world.StepSeconds(20);
    // Only the announced event still qualifies, so it takes over.
    ASSERT_TRUE(manager->GetCurrentEvent());
    EXPECT_EQ(manager->CurrentEvent->Id, "soon");
    EXPECT_TRUE(manager->HasComingSoonEvent());
    EXPECT_FALSE(manager->HasActiveEvent());

    // At 70 seconds "soon" ended 10 seconds ago. Nothing can replace it, so it stays current but
    // is neither active nor coming.
    feed.world.StepSeconds(50);
    ASSERT_TRUE(manager->GetCurrentEvent());
    EXPECT_EQ(manager->CurrentEvent->Id, "soon");
    EXPECT_FALSE(manager->HasActiveEvent());
    EXPECT_FALSE(manager->HasComingSoonEvent());
}

TEST(EventsManager, WithoutAnAnswerTheCacheIsReadOrTheLoadNotifiesUnchanged) {
    const std::string cached = Feed({Event("cached", -1, 1)});
    {
        // With no server and no cache, the load still notifies once, so listeners are not left
        // waiting.
        EventsFeed down(true, Host::Down);
        EventsManager* manager = down.Load("");
        EXPECT_FALSE(manager->Events);
        EXPECT_EQ(down.notified, 1);
    }
    {
        // A cache that cannot be read counts as none.
        EventsFeed unreadable(true, Host::Down);
        // A folder in the place of the cache file makes reading it fail.
        platform::Files::CreateDirectory(EventsManager::EVENTS_FILE);
        EventsManager* manager = unreadable.Load("");
        EXPECT_FALSE(manager->Events);
        EXPECT_EQ(unreadable.notified, 1);
    }
    {
        // A cached document that parses but does not read is not used, and that load is silent.
        EventsFeed wrongType(true, Host::Down);
        // This is valid JSON, but levels has to be an array.
        EventsFeed::Cache(R"({"events":[{"id":"x","levels":{}}]})");
        EventsManager* manager = wrongType.Load("");
        EXPECT_FALSE(manager->Events);
        EXPECT_EQ(wrongType.notified, 0);
    }
    // A reply later than the answer time loses to the cached copy.
    EventsFeed slow(true);
    EventsFeed::Cache(cached);
    EventsManager* manager =
        slow.Load(Feed({Event("late", -1, 1)}), 200, std::chrono::milliseconds(5300));
    ASSERT_TRUE(manager->Events);
    ASSERT_EQ(manager->Events->Events.size(), 1u);
    EXPECT_EQ(manager->Events->Events[0].Id, "cached");
    // The late reply is neither saved over the cached copy nor notified.
    EXPECT_EQ(EventsFeed::Cached(), cached);
    EXPECT_EQ(slow.notified, 1);
}

TEST(EventsManager, TwoOverlappingLoadsEachFinish) {
    EventsFeed feed(true);
    feed.server.Route(EventsManager::EVENTS_PATH, Feed({Event("a", -1, 1)}));
    EventsManager* manager = EventsManager::Instance();
    manager->Init(true);
    // Called before any frame is stepped, so the first load is still under way. Neither cancels
    // the other, and each notifies.
    manager->Init(true);
    feed.world.StepFrames(3);
    EXPECT_EQ(feed.notified, 2);
    ASSERT_TRUE(manager->CurrentEvent);
    EXPECT_EQ(manager->CurrentEvent->Id, "a");
}

// A manager whose current event has levels "12", "13", "14" and checkpoints at 12 and 14.
class EventsReading : public ::testing::Test {
  protected:
    void SetUp() override {
        manager = EventsManager::Instance();
        EventItem event;
        event.Id = "a";
        for (const char* level : {"12", "13", "14"})
            event.Levels.emplace_back(level, EventTweakLevelData{level});
        event.Checkpoints = {{"12", {{"CoinMagnet", 2}, {"Shield", 1}}}, {"14", {{"coins", 50}}}};
        // The list and the current event are separate copies, so a test that changes or clears the
        // current event leaves the list as it is here.
        manager->Events = EventList{"1", {event}};
        manager->CurrentEvent = event;
    }

    platform::testing::TestWorld world;
    EventsManager* manager = nullptr;
};

TEST_F(EventsReading, LevelsCheckpointsAndRewardsAreFoundByTheLevelNumber) {
    EXPECT_TRUE(manager->HasCheckpoint(12));
    // 13 is a level of the event but has no checkpoint.
    EXPECT_FALSE(manager->HasCheckpoint(13));
    ASSERT_TRUE(manager->GetTweakForLevel(13));
    EXPECT_EQ(manager->GetTweakForLevel(13)->Id, "13");
    EXPECT_FALSE(manager->GetTweakForLevel(15));
    ASSERT_TRUE(manager->GetRewardsForCheckPoint("12"));
    EXPECT_EQ(manager->GetRewardsForCheckPoint("12")->size(), 2u);
    EXPECT_FALSE(manager->GetRewardsForCheckPoint("13"));
    // Rewards are joined in checkpoint order: two from 12, then one from 14, which puts the coins
    // at index 2.
    const std::vector<EventReward> all = manager->GetRewardsFoCheckpoints();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].ID, "coins");
    EXPECT_EQ(all[2].Quantity, 50);
    ASSERT_TRUE(manager->GetEvent("a"));
    EXPECT_FALSE(manager->GetEvent("b"));
    // An unknown event falls back on the current one's checkpoints.
    ASSERT_TRUE(manager->GetCheckpointsForEvent("b"));
    EXPECT_EQ(manager->GetCheckpointsForEvent("b")->size(), 2u);

    manager->CurrentEvent.reset();
    EXPECT_FALSE(manager->HasCheckpoint(12));
    EXPECT_FALSE(manager->GetTweakForLevel(13));
    EXPECT_TRUE(manager->GetRewardsFoCheckpoints().empty());
    EXPECT_FALSE(manager->GetCheckpointsForEvent("b"));
    // Event "a" is found in the list, so no current event is needed.
    EXPECT_TRUE(manager->GetCheckpointsForEvent("a"));
    // Starts at a value other than -1 to show that the call writes it.
    int index = 7;
    EXPECT_EQ(manager->GetNextLevel(index), "");
    EXPECT_EQ(index, -1);
}

TEST_F(EventsReading, TheNextLevelFollowsTheLastCompletedOneAndWrapsToTheFirst) {
    struct Case {
        int lastCompleted;
        std::string level;
        int index;
    };
    // The index is the position of the last completed level plus one. After 14 it is 3, one past
    // the end, and is reported so while the level wraps to "12". A level that is not in the list,
    // such as 99, counts as position -1 and gives index 0.
    const Case cases[] = {
        {-1, "12", 0}, {12, "13", 1}, {13, "14", 2}, {14, "12", 3}, {99, "12", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastCompleted);
        platform::Prefs::SetInt(EventsManager::EVENTS_LAST_LEVEL_PREF, c.lastCompleted);
        int index = -7;
        EXPECT_EQ(manager->GetNextLevel(index), c.level);
        EXPECT_EQ(index, c.index);
        manager->ResetUserProgressForCurrentEvent();
        // The reset records the same unwrapped index that GetNextLevel reported.
        EXPECT_EQ(manager->LastLevelEventLostUser, c.index);
    }
    // With no levels there is nothing to wrap to, so the level is empty.
    manager->CurrentEvent->Levels.clear();
    int index = -7;
    EXPECT_EQ(manager->GetNextLevel(index), "");
}

TEST_F(EventsReading, ClaimingTheLastCheckpointCompletesTheEvent) {
    platform::Prefs::SetInt(EventsManager::EVENTS_LAST_LEVEL_PREF, 13);
    manager->ClaimRewardCheckpoint("12");
    // 13 has no checkpoint, so claiming it changes nothing.
    manager->ClaimRewardCheckpoint("13");
    EXPECT_FALSE(platform::Prefs::HasKey(EventsManager::EVENTS_COMPLETED_PREF));
    EXPECT_FALSE(manager->IsLastLevelOfCurrentEvent("12"));
    EXPECT_TRUE(manager->IsLastLevelOfCurrentEvent("14"));
    // 14 is the last checkpoint, so this claim also completes the event: its id is recorded, the
    // last completed level goes back to -1 and one play is counted.
    manager->ClaimRewardCheckpoint("14");
    EXPECT_EQ(platform::Prefs::GetString(EventsManager::EVENTS_COMPLETED_PREF), "a");
    EXPECT_EQ(manager->GetLastCompletedLevelForCurrentEvent(), -1);
    EXPECT_EQ(manager->CurrentEvent->GetTimesPlayed(), 1);

    // Completed ids are joined with commas, and plays are counted for each id, so finishing "b"
    // leaves the count of "a" at 1.
    manager->CurrentEvent->Id = "b";
    manager->CompleteEvent();
    EXPECT_EQ(platform::Prefs::GetString(EventsManager::EVENTS_COMPLETED_PREF), "a,b");
    EXPECT_EQ(manager->CurrentEvent->GetTimesPlayed(), 1);
    EXPECT_EQ(platform::Prefs::GetInt("played_event_a"), 1);

    manager->CurrentEvent->Checkpoints.clear();
    EXPECT_FALSE(manager->IsLastLevelOfCurrentEvent("14"));
    manager->CurrentEvent.reset();
    // Without a current event, nothing is added to the completed list.
    manager->CompleteEvent();
    EXPECT_EQ(platform::Prefs::GetString(EventsManager::EVENTS_COMPLETED_PREF), "a,b");
}

TEST_F(EventsReading, AnEventNeedsARunningVersionAtLeastItsOwn) {
    struct Case {
        const char* appVersion;
        bool valid;
    };
    // Parts compare as numbers, so 10.0 is above 2.0 although it sorts before it as text. A valid
    // version has two to four parts made of digits alone. An empty part, a sign, a space or a
    // number too large for an int makes it invalid, even where the value would be low enough, as
    // in "-1.0".
    const Case cases[] = {
        {"2.0.0", true},      {"1.9", true},        {"2.0", true},
        {"1.99.99.99", true}, {"2.0.1", false},     {"2.0.0.1", false},
        {"2.1", false},       {"10.0", false},      {"", false},
        {"2", false},         {"2.0.0.0.0", false}, {"2..0", false},
        {"2.0.", false},      {"a.b", false},       {"-1.0", false},
        {"+1.0", false},      {" 1.0", false},      {"99999999999.0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appVersion);
        manager->CurrentEvent->AppVersion = c.appVersion;
        EXPECT_EQ(manager->CurrentEvent->IsAppVersionValid(), c.valid);
    }
}

TEST(EventItem, FeedTimesWithAnOffsetReadAsTheSameInstant) {
    // 10:00 at two hours ahead of UTC is 08:00 UTC, the same instant as the end time.
    const auto zoned = EventItem::Read(nlohmann::json::parse(
        R"({"initTime":"2026-03-02T10:00:00+02:00","endTime":"2026-03-02T08:00:00Z"})"));
    ASSERT_TRUE(zoned);
    EXPECT_EQ(zoned->InitTime, zoned->EndTime);
    EXPECT_EQ(zoned->EndTime, platform::DateTime(2026, 3, 2, 8));
    // A whole number of plays, however it is written; anything else does not read.
    struct Case {
        const char* replayable;
        std::optional<int> read;
    };
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 4294967296 is 2 to the
    // power of 32 and does not fit an int, so it is refused rather than cut down to 0.
    const Case cases[] = {{"2", 2},
                          {"\"3\"", 3},
                          {"2.5", 2},
                          {"3.5", 4},
                          {"-1", -1},
                          {"1e30", std::nullopt},
                          {"4294967296", std::nullopt},
                          {"\"x\"", std::nullopt},
                          {"true", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replayable);
        const auto event = EventItem::Read(
            nlohmann::json::parse(std::string(R"({"replayable":)") + c.replayable + "}"));
        // One value that does not read makes the whole event fail, while missing fields, even the
        // id, do not.
        EXPECT_EQ(event.has_value(), c.read.has_value());
        if (event && c.read) {
            EXPECT_EQ(event->Replayable, *c.read);
        }
    }
    // A null reward reads as no rewards, and the checkpoint itself is kept.
    const auto nullReward =
        EventCheckpoint::Read(nlohmann::json::parse(R"({"id":"3","reward":null})"));
    ASSERT_TRUE(nullReward);
    EXPECT_TRUE(nullReward->Rewards.empty());
}

}  // namespace
}  // namespace Vorta
