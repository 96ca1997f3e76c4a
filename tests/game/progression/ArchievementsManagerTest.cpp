/*
 * Checks how the achievements manager turns catalogue text into records and trackers, and how
 * credited progress becomes a stored completion with a notice. The text comes from a data
 * controller, Init reads it if the configuration allows, and the records are then credited by id,
 * either by trackers reacting to events or by direct calls. Progress is kept in preferences,
 * completed ids in the player record. Init(false) keeps a catalogue that is already loaded and
 * Init(true) reads the text again, so text replaced through SetData shows only after a forced
 * Init.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/DataController.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaDataControllerType.h"
#include "game/flow/VortaPlayerData.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/hero/VortaJumpPlayerState.h"
#include "game/progression/ArchievementsDataController.h"
#include "game/progression/ArchievementsManager.h"
#include "game/progression/ArchievementsRig.h"
#include "game/progression/ChestListData.h"
#include "game/progression/CollectArchievementsController.h"
#include "game/track/ResourcesCopy.h"
#include "game/track/VortaCoin.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using Ids = std::vector<std::string>;

// A scene data manager with the achievement catalogue's controller, over the packaged data.
class ArchievementsManagerTest : public ::testing::Test {
  protected:
    // The controller sits on a child of the data manager's object and carries the type it is
    // looked up by. The achievements manager is fetched but not initialised, because the cases
    // first set their own configuration and text.
    ArchievementsManagerTest() {
        auto* data = world.Create("DataManager")->AddComponent<PlexaRunnerEngine::DataManager>();
        controller = world.Create("Archievements", data->gameObject())
                         ->AddComponent<ArchievementsDataController>();
        controller->ControllerType = static_cast<int>(VortaDataControllerType::Archievements);
        manager = ArchievementsManager::Instance();
    }
    // Replaces the whole application configuration, so other settings fall back to their defaults.
    // It has to run before Init, where the switch takes effect.
    void Configure(bool enabled) {
        auto app = std::make_shared<AppConfigData>();
        app->achievementsEnabled = enabled;
        VortaConfigManager::Instance()->AppConfig = app;
    }
    // Keeps the order in which the manager returns the records, so comparing the result checks the
    // order as well.
    Ids IdsOfType(ArchievementType type) {
        Ids ids;
        for (const auto& record : manager->GetArchievementsByType(type)) ids.push_back(record->Id);
        return ids;
    }

    // Declared ahead of the pointers, which refer to objects reached through it and own nothing.
    platform::testing::TestWorld world;
    ArchievementsDataController* controller = nullptr;
    ArchievementsManager* manager = nullptr;
};

TEST_F(ArchievementsManagerTest, ThePackagedCatalogueLoadsOnlyWhileTheConfigurationEnablesIt) {
    Configure(false);
    // Even a forced Init loads nothing while the switch is off. Lookups still work then and answer
    // with null or an empty list.
    manager->Init(true);
    EXPECT_FALSE(manager->IsInitialized);
    EXPECT_EQ(manager->GetArchievement("Jumper"), nullptr);
    EXPECT_TRUE(IdsOfType(ArchievementType::Jump).empty());

    Configure(true);
    // An unforced Init is enough here, since the refused attempt left no catalogue that could be
    // kept.
    manager->Init(false);
    ASSERT_TRUE(manager->IsInitialized);
    auto jumper = manager->GetArchievement("Jumper");
    ASSERT_TRUE(jumper);
    EXPECT_EQ(jumper->Type, static_cast<int>(ArchievementType::Jump));
    EXPECT_FLOAT_EQ(jumper->Amount, 100.f);
    EXPECT_EQ(jumper->Title, "ACH_JUMPER_TITLE");
    EXPECT_EQ(jumper->Atlas, 5);
    EXPECT_EQ(IdsOfType(ArchievementType::TransformInto),
              (Ids{"TransformInto_Alien", "TransformInto_Aquaryx_10"}));
    for (const char* id : {"", "Unknown"}) EXPECT_EQ(manager->GetArchievement(id), nullptr) << id;

    // Progress lives in a preference under the id and completes at the amount.
    EXPECT_FALSE(jumper->IsCompleted());
    // Writing the preference directly, with no credit involved, shows that completion is worked
    // out from the stored value. 100 equals the amount, so the limit is inclusive.
    platform::Prefs::SetFloat("Jumper", 100.f);
    EXPECT_TRUE(jumper->IsCompleted());
}

TEST_F(ArchievementsManagerTest, ALoadedCatalogueIsKeptUntilAForcedInit) {
    Configure(true);
    manager->Init(false);
    // Holding the pointer lets the next check compare identity: the very same catalogue object
    // must still be in place, not just an equal one.
    auto loaded = manager->Archievements;
    controller->SetData(
        R"({"achievements":{"achievements":[{"id":"Only","type":"5","amount":"2.5"}]}})");
    manager->Init(false);
    EXPECT_EQ(manager->Archievements, loaded);
    // Type and amount stand in the text as strings. The 5 reads as CollectCoins and the 2.5 keeps
    // its fraction.
    manager->Init(true);
    EXPECT_EQ(IdsOfType(ArchievementType::CollectCoins), Ids{"Only"});
    EXPECT_FLOAT_EQ(manager->GetArchievement("Only")->Amount, 2.5f);
}

// A missing text and an empty array both yield no ids, yet only the first counts as initialised,
// so the flag is checked beside the ids. With A, B, A the later A takes the first one's place,
// which gives A, B and not B, A.
TEST_F(ArchievementsManagerTest, TheCatalogueTextsShapeDecidesWhatIsLoaded) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        bool initialised;
        // Ids of the loaded catalogue, in order.
        Ids ids;
    };
    const Case cases[] = {
        {"no text: an empty catalogue", std::nullopt, true, {}},
        {"the array straight under the outer key", R"({"achievements":[{"id":"A"}]})", false, {}},
        {"an empty array", R"({"achievements":{"achievements":[]}})", false, {}},
        {"a later record of an id replaces it in place",
         R"({"achievements":{"achievements":[{"id":"A","tier":"1"},{"id":"B"},{"id":"A","tier":"2"}]}})",
         true,
         {"A", "B"}},
        {"an element that is not an object reads without an id",
         R"({"achievements":{"achievements":[3]}})",
         true,
         {""}},
    };
    Configure(true);
    // The data manager reads its packaged texts once; the cases' texts replace them.
    manager->Init(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared by hand so that a load that fails cannot pass or fail on what the case before it
        // left behind.
        manager->IsInitialized = false;
        manager->Archievements = nullptr;
        controller->SetData(c.text);
        manager->Init(true);
        EXPECT_EQ(manager->IsInitialized, c.initialised);
        Ids ids;
        // A failed load may leave no catalogue at all. The list then stays empty, which is what
        // those cases expect.
        if (manager->Archievements)
            for (const auto& [id, record] : manager->Archievements->Archievements)
                ids.push_back(id);
        EXPECT_EQ(ids, c.ids);
    }
    // The ids alone do not tell which of two records with the same id was kept, so the tier does:
    // 1 would be the first, 2 is the later one.
    controller->SetData(
        R"({"achievements":{"achievements":[{"id":"A","tier":"1"},{"id":"A","tier":"2"}]}})");
    manager->Init(true);
    EXPECT_EQ(manager->GetArchievement("A")->Tier, 2);
}

// The menu and the runs take the scene's data manager, so the gameplay scene must carry the
// controllers of the progression catalogues.
TEST(ProgressionInTheGameplayScene, TheScenesDataManagerServesThePackagedCatalogues) {
    platform::testing::TestWorld world;
    platform::SceneManager::LoadScene(3);
    world.StepFrames(1);
    auto* data = platform::World::Current().FindObjectOfType<PlexaRunnerEngine::DataManager>();
    ASSERT_TRUE(data);
    // The data manager is the one found in the scene, not one made here, so a controller absent
    // from the scene shows up as a failure below.
    data->Init(false);
    PlexaRunnerEngine::DataController* achievements =
        data->GetDataController(VortaDataControllerType::Archievements);
    // The text is dereferenced next, so a missing controller or missing text has to end the case
    // here.
    ASSERT_TRUE(achievements && achievements->Data());
    auto catalogue = ArchievementsListData().Deserialize(*achievements->Data());
    ASSERT_TRUE(catalogue);
    EXPECT_TRUE(catalogue->Archievements.Find("Jumper"));
    PlexaRunnerEngine::DataController* chests =
        data->GetDataController(VortaDataControllerType::Chests);
    ASSERT_TRUE(chests && chests->Data());
    auto chestList = ChestListData().Deserialize(*chests->Data());
    ASSERT_TRUE(chestList);
    EXPECT_TRUE(chestList->Chests.Find("Chest_ALT"));
}

using testing::ArchievementCatalogue;
using testing::ArchievementRecord;
using testing::ArchievementsRig;

// A world whose resources carry a completion notice of the test's own.
class ArchievementsWithNoticeTest : public ::testing::Test {
  protected:
    // Declared before the world, which is built from its path, and so destroyed after it. Swapping
    // the two would read the path of a member not yet constructed.
    testing::ResourcesCopy resources{std::filesystem::path(VORTA_TEST_DATA) / "progression"};
    platform::testing::TestWorld world{resources.Path()};
};

// The ids in the player record's completed list, as stored.
Ids StoredCompletions() {
    Ids ids;
    // Parses the saved text afresh instead of asking the player manager, so only what was really
    // written counts. A record that does not read and a record without a list both give an empty
    // result, and an id stored twice would appear twice.
    auto stored = std::dynamic_pointer_cast<VortaPlayerData>(
        VortaPlayerData().Deserialize(platform::Prefs::GetString(ArchievementsRig::PLAYER_PREF)));
    if (stored && stored->Achievements)
        for (const auto& entry : *stored->Achievements) ids.push_back(entry->Id);
    return ids;
}

// Credits of 3 towards an amount of 10 give 3, 6 and 9, and then 10, because 9 + 3 = 12 is held at
// the amount. A fifth credit changes nothing and brings neither a second completion nor a second
// notice.
TEST_F(ArchievementsWithNoticeTest, ProgressStopsAtTheAmountAndCompletesOnceWithOneNotice) {
    ArchievementsRig rig(world, ArchievementCatalogue({ArchievementRecord("Ten", 3, "10"),
                                                       ArchievementRecord("Zero", 3, "0")}));
    rig.Manager()->Init(false);
    auto* players = VortaPlayerManager::Instance();
    ASSERT_TRUE(players);
    // Initialised before any credit, so that a completion has a player record to go into.
    players->Init(false);
    // The plain base controller credits by id on its own, with no event and no Init of its own.
    auto& credits = *world.Create("Credits")->AddComponent<ArchievementController>();
    std::vector<float> stored;
    for (int i = 0; i < 4; ++i) {
        credits.UpdateArchievementProgresion("Ten", 3.f);
        stored.push_back(ArchievementsRig::Progress("Ten"));
    }
    EXPECT_EQ(stored, (std::vector<float>{3.f, 6.f, 9.f, 10.f}));
    credits.UpdateArchievementProgresion("Ten", 3.f);
    EXPECT_FLOAT_EQ(ArchievementsRig::Progress("Ten"), 10.f);
    EXPECT_EQ(rig.completed, (Ids{"Ten"}));
    EXPECT_EQ(rig.Toasts(), (Ids{"Ten"}));
    // The menu reads completion from the player record.
    EXPECT_EQ(StoredCompletions(), (Ids{"Ten"}));

    // An amount of 0, an id without a record and an empty id are turned away before anything is
    // stored. Otherwise Zero would count as complete with its first credit.
    for (const char* id : {"Zero", "Unknown", ""}) {
        SCOPED_TRACE(id);
        credits.UpdateArchievementProgresion(id, 5.f);
        EXPECT_EQ(ArchievementsRig::Progress(id), -1.f);
    }
    EXPECT_EQ(rig.completed.size(), 1u);

    // Progress and the completed list outlive the process.
    platform::Prefs::Close();
    // Opening the same folder again makes the values below come from storage and not from memory.
    platform::Prefs::Open(world.dataFolder());
    EXPECT_FLOAT_EQ(ArchievementsRig::Progress("Ten"), 10.f);
    EXPECT_EQ(StoredCompletions(), (Ids{"Ten"}));
}

TEST_F(ArchievementsWithNoticeTest, CompletionsInOneFrameEachShowTheirOwnNotice) {
    ArchievementsRig rig(world, ArchievementCatalogue({ArchievementRecord("Jumper", 3, "1"),
                                                       ArchievementRecord("Hopper", 3, "2"),
                                                       ArchievementRecord("Leaper", 3, "1")}));
    rig.Manager()->Init(false);
    if (auto* players = VortaPlayerManager::Instance()) players->Init(false);
    // One jump adds 1 to all three records. Jumper and Leaper reach their amount of 1, while
    // Hopper stands at 1 of 2 and gets no notice.
    VortaJumpPlayerState::OnJumpStarted.Raise();
    EXPECT_EQ(rig.Toasts(), (Ids{"Jumper", "Leaper"}));
    // The diagnostic completion shows a notice again but records the id once.
    rig.Manager()->TestAchievement();
    EXPECT_EQ(rig.Toasts(), (Ids{"Jumper", "Leaper", "Jumper"}));
    EXPECT_EQ(StoredCompletions(), (Ids{"Jumper", "Leaper"}));
    // All three notices are still there a frame later, so those raised together did not replace
    // one another.
    world.StepFrames(1);
    EXPECT_EQ(rig.Toasts().size(), 3u);
}

TEST(ArchievementsWithoutNotice, ACompletionIsStoredAndRecordedWithoutItsNotice) {
    // The package's resources without the notice's template.
    testing::ResourcesCopy resources;
    // The template is taken out of the copy before the world is built on it, so there is none to
    // be found when the completion comes.
    std::filesystem::remove(
        resources.Path() /
        (std::string(ArchievementsManager::ARCHIEVEMENT_GAME_UI_PATH) + ".json"));
    platform::testing::TestWorld world{resources.Path()};
    ArchievementsRig rig(world, ArchievementCatalogue({ArchievementRecord("Jumper", 3, "1")}));
    rig.Manager()->Init(false);
    if (auto* players = VortaPlayerManager::Instance()) players->Init(false);
    VortaJumpPlayerState::OnJumpStarted.Raise();
    // A missing template must not cut the completion short: the progress, the completion event and
    // the player record follow as usual, and only the notice is left out.
    EXPECT_FLOAT_EQ(ArchievementsRig::Progress("Jumper"), 1.f);
    EXPECT_EQ(rig.completed, (Ids{"Jumper"}));
    EXPECT_TRUE(rig.Toasts().empty());
    EXPECT_EQ(StoredCompletions(), (Ids{"Jumper"}));
}

TEST(ArchievementsTrackers, TheFirstLoadedCatalogueCreatesTheElevenTrackersOnce) {
    platform::testing::TestWorld world;
    ArchievementsRig rig(world, ArchievementCatalogue({ArchievementRecord("Jumper", 3, "5")}));
    ArchievementsManager* manager = rig.Manager();
    // The second Init finds the catalogue loaded. If it built the trackers again, the list below
    // would be twice as long and each jump would be credited twice.
    manager->Init(false);
    manager->Init(false);
    // Each entry joins an object's name and its component's type. The two are not spelled alike
    // throughout, so adjust them separately. The order counts as well.
    const Ids expected = {
        "KillEnemiesArchievementsController/Vorta.KillEnemiesArchievementController",
        "AvoidEnemiesArchievementsController/Vorta.AvoidEnemiesArchievementController",
        "JumpArchievementsController/Vorta.JumpArchievementsController",
        "CollectArchievementsController/Vorta.CollectArchievementsController",
        "MetersArchievementsController/Vorta.RunMetersArchievementsController",
        "DieArchievementsController/Vorta.DieArchievementsController",
        "TransformArchievementsController/Vorta.TransformArchievementsController",
        "SpendCoinsArchievementsController/Vorta.SpendCoinsArchievementsController",
        "GateArchievementsController/Vorta.GateArchievementController",
        "LevelArchievementsController/Vorta.LevelsArchievementsController",
        "FlyAchievementController/Vorta.FlyAchievementController",
    };
    EXPECT_EQ(rig.Trackers(), expected);
    for (auto* tracker : world.world().FindObjectsOfType<ArchievementController>())
        EXPECT_EQ(tracker->transform()->parent(), manager->transform());

    // A forced Init reads the new catalogue and the same trackers credit it.
    rig.controller->SetData(ArchievementCatalogue({ArchievementRecord("Hopper", 3, "5")}));
    // The trackers already there have to take over the new records. The jump then credits Hopper,
    // while Jumper has left the catalogue and stays without progress.
    manager->Init(true);
    EXPECT_EQ(rig.Trackers(), expected);
    VortaJumpPlayerState::OnJumpStarted.Raise();
    EXPECT_FLOAT_EQ(ArchievementsRig::Progress("Hopper"), 1.f);
    EXPECT_EQ(ArchievementsRig::Progress("Jumper"), -1.f);
}

// Both kinds of Init are tried, since forcing must not get past either obstacle. The second text
// lacks the inner object around its array, so it does not read although the record inside is
// complete.
TEST(ArchievementsTrackers, NoneExistWhileTheSwitchIsOffOrTheCatalogueDoesNotRead) {
    struct Case {
        const char* name;
        bool enabled;
        std::string catalogue;
    };
    const Case cases[] = {
        {"switched off", false, ArchievementCatalogue({ArchievementRecord("Jumper", 3, "5")})},
        {"another shape", true, R"({"achievements":[{"id":"Jumper","type":"3","amount":"5"}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::TestWorld world;
        ArchievementsRig rig(world, c.catalogue, c.enabled);
        rig.Manager()->Init(false);
        rig.Manager()->Init(true);
        EXPECT_TRUE(rig.Trackers().empty());
        // No tracker is listening, so the jump must leave no trace in the preferences.
        VortaJumpPlayerState::OnJumpStarted.Raise();
        EXPECT_EQ(ArchievementsRig::Progress("Jumper"), -1.f);
    }
}

// The first coin is lost and not saved up for later: after Init the second coin brings Coins to 1,
// not 2.
TEST(ArchievementsTrackers, ATrackerIgnoresItsEventsUntilItsInitTakesTheRecords) {
    platform::testing::TestWorld world;
    ArchievementsRig rig(world, ArchievementCatalogue({ArchievementRecord("Coins", 5, "50")}));
    ArchievementsManager* manager = rig.Manager();
    // The catalogue without the manager's own trackers.
    manager->DataManager = rig.data;
    // Called directly because Init would also create the manager's own collecting tracker, and
    // that one would credit the coins too. Bypassing Init means the data manager has to be
    // assigned by hand first.
    manager->LoadAllArchievements(true);
    auto* tracker = world.Create("Collect")->AddComponent<CollectArchievementsController>();
    VortaCoin::OnCoinCollected.Raise();
    EXPECT_EQ(ArchievementsRig::Progress("Coins"), -1.f);
    tracker->Init();
    VortaCoin::OnCoinCollected.Raise();
    EXPECT_FLOAT_EQ(ArchievementsRig::Progress("Coins"), 1.f);
}

}  // namespace
}  // namespace Vorta
