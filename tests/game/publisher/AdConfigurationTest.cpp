/*
 * Checks how the ad configuration is read from a server reply, how play counters are bucketed and
 * stored, and how the manager fetches the reply and brings up the ads client. Parsing and
 * bucketing are called directly, and the counters run against a clock set by hand. The manager
 * tests put a loopback server behind the ads host, load a scene holding the manager, and step
 * frames until the client is initialised or a time limit passes. Host and first route are set
 * before that scene loads, since the download starts from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/publisher/DFP.h"
#include "game/publisher/DFPConfiguration.h"
#include "game/publisher/DFPKeyValues.h"
#include "game/publisher/DFPManager.h"
#include "game/publisher/PublisherFolder.h"
#include "platform/loop/Time.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/LoopbackHttpServer.h"
#include "platform/testing/TestWorld.h"
#include "platform/text/Clock.h"
#include "platform/ui/Screen.h"

namespace Vorta {
namespace {

using platform::Prefs;

// This game's entry, written with the letter cases a server may use, after another game's.
constexpr char kReply[] = R"({"data": {
    "version": 4, "maxinstalledapps": 2,
    "GAMECONFIGS": [
        {"GameName": "Other", "SchemeName": "other://", "PackageName": "com.pub.other"},
        {"gameName": "Vorta", "schemename": "vorta://", "PackageName": "com.pub.vorta",
         "AdUnitId": "/1/vorta", "Promo": "vorta-promo", "TimeSpentThresholds": [10, 30, 60],
         "TimesPlayedThresholds": [5], "MoneySpentThresholds": [],
         "KeyValuePairs": [{"Key": "section", "VALUE": "games"}]}]}})";

std::shared_ptr<DFPConfiguration> Read(const std::string& reply) {
    std::string reason;
    return DFPConfiguration::Deserialize(reply, reason);
}

TEST(DFPConfiguration, ReadsMembersWithoutRegardToCase) {
    const auto config = Read(kReply);
    ASSERT_TRUE(config && config->GameConfigs);
    EXPECT_EQ(config->Version, 4);
    EXPECT_EQ(config->MaxInstalledApps, 2);
    ASSERT_EQ(config->GameConfigs->size(), 2u);
    const auto game = config->GetGameConfigByName("Vorta");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->SchemeName, "vorta://");
    EXPECT_EQ(game->AdUnitId, "/1/vorta");
    EXPECT_EQ(game->Promo, "vorta-promo");
    EXPECT_EQ(*game->TimeSpentThresholds, (std::vector<int>{10, 30, 60}));
    EXPECT_EQ(*game->TimesPlayedThresholds, std::vector<int>{5});
    EXPECT_TRUE(game->MoneySpentThresholds && game->MoneySpentThresholds->empty())
        << "an empty list is not a missing one";
    ASSERT_TRUE(game->KeyValuePairs && game->KeyValuePairs->size() == 1u);
    EXPECT_EQ((*game->KeyValuePairs)[0].key, "section");
    EXPECT_EQ((*game->KeyValuePairs)[0].value, "games");
    EXPECT_FALSE(config->GameConfigs->front()->KeyValuePairs) << "missing: none";

    EXPECT_FALSE(config->GetGameConfigByName("vorta")) << "the game name is compared exactly";
    EXPECT_EQ(config->GetPackages(), (std::vector<std::string>{"com.pub.other", "com.pub.vorta"}));
    EXPECT_EQ(config->GetGameSchemes(), (std::vector<std::string>{"other://", "vorta://"}));
    // Results follow the order of the packages asked for, not that of the entries, and the unknown
    // "x" is skipped without leaving a gap.
    EXPECT_EQ(config->GetSchemeNamesFromAndroidPackages({"com.pub.vorta", "x", "com.pub.other"}),
              (std::vector<std::string>{"vorta://", "other://"}));

    // Copying an entry copies the pointers to its lists, so adding 90 through the copy turns the
    // original's {10, 30, 60} into four values. Code that wants to change a copy alone needs new
    // lists.
    DFPGameConfiguration copy = *game;
    copy.TimeSpentThresholds->push_back(90);
    EXPECT_EQ(game->TimeSpentThresholds->size(), 4u) << "a copy shares the lists";
}

TEST(DFPConfiguration, BadInputTakesDefaultsAndOnlyANonObjectFails) {
    struct Case {
        const char* name;
        std::string reply;
        bool read;
        int maxInstalledApps;
        // Entries read, and the first one's game name and time thresholds (-1: none).
        std::size_t games;
        std::string firstName;
        int thresholds;
    };
    // 4294967296 is 2^32, which would wrap to 0 in a 32-bit int; the default -1 is expected
    // instead. Of [1, "2", 2.5, 3] the elements 1 and 3 stay, giving two thresholds, and 3 and
    // null are dropped from the games. Where names differ in case, "First" and 0 win because they
    // come first in the text.
    const Case cases[] = {
        {"no data", R"({"other": 1})", true, -1, 0, "", -1},
        {"data not an object", R"({"data": [1, 2]})", true, -1, 0, "", -1},
        {"wrong member types", R"({"data": {"MaxInstalledApps": "3", "GameConfigs": [
             {"GameName": 5, "TimeSpentThresholds": "10"}]}})",
         true, -1, 1, "", -1},
        {"an int out of range", R"({"data": {"MaxInstalledApps": 4294967296}})", true, -1, 0, "",
         -1},
        {"elements of the wrong type left out", R"({"data": {"GameConfigs": [
             3, null, {"GameName": "A", "TimeSpentThresholds": [1, "2", 2.5, 3]}]}})",
         true, -1, 1, "A", 2},
        {"the first of two names differing in case", R"({"data": {"GameConfigs": [
             {"GameName": "First", "gamename": "Second"}], "maxInstalledApps": 0,
             "MaxInstalledApps": 7}})",
         true, 0, 1, "First", -1},
        {"not JSON", "<html>Bad Gateway</html>", false, 0, 0, "", -1},
        {"JSON but not an object", "[1]", false, 0, 0, "", -1},
        {"empty", "", false, 0, 0, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string reason;
        const auto config = DFPConfiguration::Deserialize(c.reply, reason);
        ASSERT_EQ(config != nullptr, c.read);
        if (!config) {
            EXPECT_FALSE(reason.empty());
            continue;
        }
        EXPECT_EQ(config->MaxInstalledApps, c.maxInstalledApps);
        // An entry without a package name still counts here: the cases with one game give no
        // PackageName, yet one package is expected back.
        EXPECT_EQ(config->GetPackages().size(), c.games);
        if (c.games == 0) continue;
        const auto& first = config->GameConfigs->front();
        EXPECT_EQ(first->GameName, c.firstName);
        EXPECT_EQ(first->TimeSpentThresholds ? int(first->TimeSpentThresholds->size()) : -1,
                  c.thresholds);
    }
}

// The bucket is the index of the last threshold the count has reached, and counts below the first
// one also get 0. With {10, 30, 60}, 29 gives "0", 30 gives "1" and 500 gives "2". Without
// thresholds the count itself is returned as text, negative values included.
TEST(DFPKeyValues, BucketsByThresholds) {
    struct Case {
        std::vector<int> thresholds;
        int count;
        std::string bucket;
    };
    const Case cases[] = {
        {{10, 30, 60}, 0, "0"},   {{10, 30, 60}, 10, "0"}, {{10, 30, 60}, 29, "0"},
        {{10, 30, 60}, 30, "1"},  {{10, 30, 60}, 59, "1"}, {{10, 30, 60}, 60, "2"},
        {{10, 30, 60}, 500, "2"}, {{5}, 0, "0"},           {{5}, 5, "0"},
        {{5}, 900, "0"},          {{}, 37, "37"},          {{}, -4, "-4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " in " + std::to_string(c.thresholds.size()));
        EXPECT_EQ(DFPKeyValues::Bucket(c.count, c.thresholds), c.bucket);
    }
}

class AdCounters : public ::testing::Test {
  protected:
    // The clock's start is static, so a shifted one would carry over into later tests in the same
    // process.
    ~AdCounters() override { platform::Clock::SetStart(platform::DateTime(2026, 1, 1)); }
    // Moves the local clock on by `seconds` without stepping the game.
    static void Pass(double seconds) {
        // Counts from the fixed date, not from the current setting: Pass(0) rewinds, and two calls
        // do not add up.
        platform::Clock::SetStart(platform::DateTime(2026, 1, 1).AddSeconds(seconds));
    }

    platform::testing::TestWorld world;
};

TEST_F(AdCounters, LoadTheStoredCountsAndSaveWhatTheRunAdded) {
    struct Case {
        double seconds;
        int minutesAdded;
    };
    // Minutes are rounded to the nearest, with halves going to the even number: 149 s is 2.48 and
    // gives 2, 150 s is 2.5 and gives 2, 210 s is 3.5 and gives 4. Truncating would give 3 for the
    // last.
    const Case cases[] = {{149, 2}, {150, 2}, {210, 4}, {0, 0}};
    auto entry = Read(kReply)->GetGameConfigByName("Vorta");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Prefs::SetInt(DFPKeyValues::timespent, 40);
        Prefs::SetInt(DFPKeyValues::timesplayed, 6);
        Prefs::DeleteKey(DFPKeyValues::moneyspent);
        Pass(0);
        DFPKeyValues values;
        values.LoadValues(entry);
        // 40 minutes lie between the thresholds 30 and 60, hence bucket 1; 6 plays are past the
        // single threshold 5, hence bucket 0.
        EXPECT_EQ(values.getTimeSpent(), "1");
        EXPECT_EQ(values.getTimesPlayed(), "0");
        EXPECT_EQ(values.getMoneySpent(), "0") << "an empty list gives the count";
        Pass(c.seconds);
        values.saveTimeSpent();
        values.saveTimesPlayed();
        values.saveMoneySpent();
        EXPECT_EQ(Prefs::GetInt(DFPKeyValues::timespent), 40 + c.minutesAdded);
        EXPECT_EQ(Prefs::GetInt(DFPKeyValues::timesplayed), 7);
        EXPECT_EQ(Prefs::GetInt(DFPKeyValues::moneyspent, -1), 0);
    }
    DFPKeyValues none;
    none.timespentOld = 9;
    none.LoadValues(nullptr);
    EXPECT_EQ(none.timespentOld, 9) << "no entry: nothing loads";
}

// 2147483647 is the largest 32-bit int; adding this run's play would overflow, so the save holds
// the count there. The entry has no thresholds set, which loading also accepts.
TEST_F(AdCounters, AStoredCountAtTheIntLimitStaysThere) {
    Prefs::SetInt(DFPKeyValues::timesplayed, 2147483647);
    DFPKeyValues values;
    values.LoadValues(std::make_shared<DFPGameConfiguration>());
    values.saveTimesPlayed();
    EXPECT_EQ(Prefs::GetInt(DFPKeyValues::timesplayed), 2147483647);
}

// The configuration manager started on a resource folder whose ads host names the server.
class AdConfiguration : public ::testing::Test {
  protected:
    void Start(bool hostSet = true) {
        // An empty host switches the download off. The folder has to be written before the world
        // is made on it.
        resources.SetAdsHost(hostSet ? server.BaseUrl() : "");
        world.emplace(resources.Path());
        world->LoadScene(R"({"name": "Start", "objects": [{"name": "Ads", "components": [
            {"type": "Vorta.DFPManager", "fields": {"GameName": "Vorta"}}]}]})");
        started = platform::Time::time();
    }
    // Steps until the client is initialised or `seconds` have passed.
    void StepUntilInitialised(double seconds) {
        // The limit is measured from Start, not from this call, so time spent stepping before the
        // call uses it up.
        while (!DFP::Instance()->Initialized() && platform::Time::time() - started < seconds)
            world->StepFrames(1);
    }
    std::size_t Requests() { return server.RequestedPaths().size(); }

    testing::PublisherFolder resources;
    platform::LoopbackHttpServer server;
    // Declared after the folder and the server, so it is destroyed before them and does not
    // outlive what it reads from.
    std::optional<platform::testing::TestWorld> world;
    double started = 0.0;
};

TEST_F(AdConfiguration, AGoodReplyInitialisesTheClientRequestsTheBannerAndLoadsTheCounters) {
    server.Route(DFPManager::CONFIG_PATH, kReply);
    Start();
    StepUntilInitialised(1.0);
    const std::shared_ptr<DFP> client = DFP::Instance();
    ASSERT_TRUE(client->Initialized());
    EXPECT_EQ(client->DFPGameConfig()->AdUnitId, "/1/vorta");
    EXPECT_EQ(client->debugString, "prod");
    ASSERT_TRUE(client->keyValues);
    EXPECT_EQ(client->keyValues->timeSpentThresholds, (std::vector<int>{10, 30, 60}));
    ASSERT_TRUE(client->bannerView);
    EXPECT_EQ(server.RequestedPaths(), std::vector<std::string>{DFPManager::CONFIG_PATH});

    // A manager started again later does not fetch again.
    world->LoadScene(R"({"name": "Again", "objects": [{"name": "Ads2", "components": [
        {"type": "Vorta.DFPManager", "fields": {"GameName": "Vorta"}}]}]})");
    world->StepFrames(3);
    EXPECT_EQ(Requests(), 1u);

    // Quitting writes the counters. Plays go from 0 to 1 and the short run rounds to 0 minutes;
    // the default -1 would reveal a key that was not written.
    world->Quit();
    EXPECT_EQ(Prefs::GetInt(DFPKeyValues::timesplayed, -1), 1);
    EXPECT_EQ(Prefs::GetInt(DFPKeyValues::timespent, -1), 0);
}

TEST_F(AdConfiguration, TwoFailuresAndAGoodReplyInitialiseAfterTwoWaits) {
    server.Route(DFPManager::CONFIG_PATH, "busy", 503);
    Start();
    while (Requests() < 2 && platform::Time::time() - started < 5.0) world->StepFrames(1);
    ASSERT_EQ(Requests(), 2u);
    // Replaced after the second failure, so that the third request gets the good reply.
    server.Route(DFPManager::CONFIG_PATH, kReply);
    StepUntilInitialised(5.0);
    ASSERT_TRUE(DFP::Instance()->Initialized());
    EXPECT_EQ(Requests(), 3u);
    const double elapsed = platform::Time::time() - started;
    // One wait lies before the second request and one before the third; the first goes out without
    // waiting. The upper bound would catch an extra wait.
    EXPECT_GE(elapsed, 2 * DFPManager::RETRY_WAIT);
    EXPECT_LT(elapsed, 2 * DFPManager::RETRY_WAIT + 0.2) << "two waits and a few frames";
}

TEST_F(AdConfiguration, ThreeFailuresStopUninitialisedAndNothingIsSaved) {
    server.Route(DFPManager::CONFIG_PATH, "busy", 503);
    Start();
    StepUntilInitialised(4.0);
    EXPECT_FALSE(DFP::Instance()->Initialized());
    EXPECT_EQ(Requests(), 3u);
    EXPECT_EQ(world->log().Count("the ad configuration did not arrive: status 503"), 3);
    // Quitting an uninitialised run must leave the stored counts alone, so the keys themselves
    // have to be absent.
    world->Quit();
    EXPECT_FALSE(Prefs::HasKey(DFPKeyValues::timesplayed));
    EXPECT_FALSE(Prefs::HasKey(DFPKeyValues::timespent));
}

TEST_F(AdConfiguration, WhatIsKeptOfRepliesThatDoNotInitialise) {
    struct Case {
        const char* name;
        bool hostSet;
        std::string reply;
        bool configKept;
        const char* logged;
    };
    // A reply without this game's entry still leaves the parsed configuration with the manager,
    // while a missing host or an unreadable reply leaves none. The text ending in a colon is
    // matched without the reason that follows it.
    const Case cases[] = {
        {"no host", false, kReply, false,
         "No ads host is set: the ad configuration is not downloaded"},
        {"no entry for this game", true,
         R"({"data": {"GameConfigs": [{"GameName": "Other", "PackageName": "com.pub.other"}]}})",
         true, nullptr},
        {"not JSON", true, "<html>captive portal</html>", false,
         "Deserialization of DFPConfiguration failed!: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old world goes first, so its manager can neither send a request that is counted
        // below nor be the instance looked up later.
        world.reset();
        server.Route(DFPManager::CONFIG_PATH, c.reply);
        const std::size_t before = Requests();
        Start(c.hostSet);
        world->StepFrames(3);
        // The server lives through the cases and keeps its list of paths, so the difference is
        // taken.
        EXPECT_EQ(Requests() - before, c.hostSet ? 1u : 0u);
        const std::shared_ptr<DFP> client = DFP::Instance();
        EXPECT_FALSE(client->Initialized());
        EXPECT_FALSE(client->bannerView);
        DFPManager* manager = DFPManager::Instance();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->Config != nullptr, c.configKept);
        if (c.logged) {
            EXPECT_TRUE(world->log().Contains(c.logged));
        }
        client->RequestInterstitial(DFPKeyValues::Instance());
        EXPECT_TRUE(client->queuedInterstitialAd) << "requests wait for an entry";
    }
}

TEST_F(AdConfiguration, TheDeviceIsAPhoneUpToSixAndAHalfInches) {
    struct Case {
        int width, height;
        float dpi;
        bool phone;
    };
    // The first screen's diagonal is about 2203 pixels, 4.6 inches at 480 dpi; the second's is
    // 2560 pixels, 9.7 inches at 264 dpi. They fall on either side of 6.5 inches.
    for (const Case& c : {Case{1080, 1920, 480.f, true}, Case{1536, 2048, 264.f, false}}) {
        SCOPED_TRACE(c.width);
        world.reset();
        Start(false);
        world->StepFrames(1);
        platform::Screen::SetResolution(c.width, c.height);
        platform::Screen::SetDpi(c.dpi);
        DFPManager::Instance()->SetPhoneOrTablet();
        EXPECT_EQ(DFP::Instance()->isPhone, c.phone) << DFPManager::DeviceDiagonalSizeInInches();
    }
}

}  // namespace
}  // namespace Vorta
