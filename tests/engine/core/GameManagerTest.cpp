/*
 * Checks how GameManager hands over between game modes, loads and saves the settings, finds the
 * other managers and passes a pause on. Game modes register themselves when they wake, so the
 * tests mostly create scene objects and then compare the order of entries in Calls() or the
 * pointer an accessor returns. Settings travel from the GameManager through the data manager's
 * controller to a Prefs entry and back. Run-scoped managers are looked up in two ways: in the
 * fields of a current GameplayGameMode, or by a search of the scene.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlexaRunnerEngine/core/ConfigManager.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/core/GameplayGameMode.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "PlexaRunnerEngine/data/GameSettingsDataController.h"
#include "PlexaRunnerEngine/track/LevelManager.h"
#include "PlexaRunnerEngine/track/ModuleGenerator.h"
#include "PlexaRunnerEngine/track/RunnerInstantiateManager.h"
#include "PlexaRunnerEngine/track/RunnerLODManager.h"
#include "PlexaRunnerEngine/track/RunnerPerformanceChecker.h"
#include "engine/core/Recorders.h"
#include "engine/core/RegistryFixture.h"
#include "platform/log/Log.h"
#include "platform/loop/Application.h"
#include "platform/storage/Prefs.h"

namespace PlexaRunnerEngine::testing {
namespace {

using platform::GameObject;
using platform::Object;
using platform::Prefs;

constexpr const char* kSettingsPref = "settings";

class GameManagerTest : public RegistryFixture {
  protected:
    // The first use in a test creates the manager if nothing else has, which is why some tests
    // call this and drop the result.
    GameManager& Registry() { return *GameManager::Instance(); }

    // A data manager whose kind-0 controller keeps its text in kSettingsPref.
    DataManager* CreateDataManager() {
        GameObject* holder = world.Create("DataManager");
        auto* dataManager = holder->AddComponent<DataManager>();
        auto* settings =
            world.Create("Settings", holder)->AddComponent<GameSettingsDataController>();
        settings->ControllerType = 0;
        settings->PlayerPrefName = kSettingsPref;
        return dataManager;
    }
};

TEST_F(GameManagerTest, CreationSetsTheFrameRate) {
    Registry();
    EXPECT_EQ(platform::Application::targetFrameRate(), 35);
}

TEST_F(GameManagerTest, CreationSwitchesTheEngineLogByTheDebugFlag) {
    // Set before the first Registry() call, because creation reads it, and put back straight
    // after: the flag is static and would otherwise carry over into the Init() below and into
    // later tests.
    GameManager::ENABLE_DEBUG = false;
    Registry();
    GameManager::ENABLE_DEBUG = true;
    EXPECT_FALSE(platform::Log::IsEnabled());
    // Not even the line that reports the creation got through.
    EXPECT_FALSE(world.log().Contains("[Singleton] An instance of"));

    Registry().Init();
    EXPECT_TRUE(platform::Log::IsEnabled());
}

TEST_F(GameManagerTest, ACreatedModeFinishesTheCurrentOneThenStarts) {
    world.Create("First")->AddComponent<ModeRecorder>();
    auto* second = world.Create("Second")->AddComponent<ModeRecorder>();

    EXPECT_EQ(Registry().CurrentGameMode(), second);
    // With nothing cached, the first scene search finds the new mode itself.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"First.finish", "finished:First", "First.start",
                                        "First.finish", "finished:First", "Second.start"}));
}

TEST_F(GameManagerTest, WithNothingCachedTheModeTheSceneHoldsIsFinishedFirst) {
    world.Create("Old")->AddComponent<ModeRecorder>();
    auto* fresh = world.Create("New")->AddComponent<ModeRecorder>();
    // Dropping the cached mode forces a scene search. Both modes are in the scene, and the
    // expected finish of Old shows the search returns it and not the new one.
    Registry().SetCurrentGameMode(nullptr);
    Calls().clear();

    Registry().ChangeGameMode(fresh);

    EXPECT_EQ(Calls(), (std::vector<std::string>{"Old.finish", "finished:Old", "New.start"}));
}

TEST_F(GameManagerTest, ChangingToTheCurrentModeRestartsItAndNoModeChangesNothing) {
    auto* mode = world.Create("Mode")->AddComponent<ModeRecorder>();
    Calls().clear();

    // Only the first call leaves entries. The null call adds none and, as the last check shows,
    // does not clear the current mode.
    Registry().ChangeGameMode(mode);
    Registry().ChangeGameMode(nullptr);

    EXPECT_EQ(Calls(), (std::vector<std::string>{"Mode.finish", "finished:Mode", "Mode.start"}));
    EXPECT_EQ(Registry().CurrentGameMode(), mode);
}

TEST_F(GameManagerTest, ADestroyedModeGivesWayToTheOneTheSceneHoldsNow) {
    auto* old = world.Create("Old")->AddComponent<GameMode>();
    GameObject* next = world.Create("Next");
    // Kept inactive so that the new mode does not wake and take over while the old one still
    // exists; it wakes once the cached mode has been destroyed.
    next->SetActive(false);
    auto* fresh = next->AddComponent<GameMode>();
    Object::DestroyImmediate(old->gameObject());
    next->SetActive(true);

    EXPECT_EQ(Registry().CurrentGameMode(), fresh);
}

// ---- settings

struct StoredSettingsCase {
    const char* name;
    const char* stored;  // null: no data manager in the scene
    bool musicEnabled;
    bool soundEnabled;
    bool notificationsEnabled;
    bool childMode;
};

class LoadSettingsTest : public GameManagerTest,
                         public ::testing::WithParamInterface<StoredSettingsCase> {};

TEST_P(LoadSettingsTest, ReadsTheStoredRecordOrFallsBackToDefaults) {
    const StoredSettingsCase& c = GetParam();
    // Null alone means no data manager. The other cases store their text before the controller is
    // created, so that its first read finds it.
    if (c.stored) {
        Prefs::SetString(kSettingsPref, c.stored);
        CreateDataManager();
    }

    std::shared_ptr<GameSettings> settings = GameManager::LoadSettingsStatic<GameSettings>(true);

    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->MusicEnabled, c.musicEnabled);
    EXPECT_EQ(settings->SoundEnabled, c.soundEnabled);
    EXPECT_EQ(settings->NotificationsEnabled, c.notificationsEnabled);
    EXPECT_EQ(settings->ChildMode, c.childMode);
}

// Four true values are the defaults, expected when no game_settings map with entries can be read.
// The last case shows that a partial map is not filled from them: msc "False" gives music off, snd
// and chm "True" give sound and child mode on, and the absent ntf gives notifications off, not the
// default on.
INSTANTIATE_TEST_SUITE_P(
    Stored, LoadSettingsTest,
    ::testing::Values(
        StoredSettingsCase{"NoDataManager", nullptr, true, true, true, true},
        StoredSettingsCase{"NothingStored", "", true, true, true, true},
        StoredSettingsCase{"NotJson", "not json", true, true, true, true},
        StoredSettingsCase{"NotAnObject", "[1, 2]", true, true, true, true},
        StoredSettingsCase{"EmptyObject", "{}", true, true, true, true},
        StoredSettingsCase{"NoSettingsKey", R"({"player":{"msc":"False"}})", true, true, true,
                           true},
        StoredSettingsCase{"SettingsNotAMap", R"({"game_settings":"False"})", true, true, true,
                           true},
        StoredSettingsCase{"SettingsEmpty", R"({"game_settings":{}})", true, true, true, true},
        StoredSettingsCase{"Stored",
                           R"({"game_settings":{"msc":"False","snd":"True","chm":"True"}})", false,
                           true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, SettingsAreLoadedOnceAndSavedOnlyWhenWritten) {
    CreateDataManager();

    // The first read loads and keeps a record; comparing the shared pointers below shows the
    // second read returns that same object. Neither read writes the entry.
    std::shared_ptr<GameSettings> settings = Registry().Settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(Registry().Settings(), settings);
    EXPECT_FALSE(Prefs::HasKey(kSettingsPref));

    auto changed = std::make_shared<GameSettings>();
    changed->MusicEnabled = false;
    Registry().SetSettings(changed);

    EXPECT_EQ(Registry().Settings(), changed);
    // Flags are stored as the texts "True" and "False", and the whole record is written, so the
    // three untouched defaults appear too.
    EXPECT_EQ(Prefs::GetString(kSettingsPref),
              R"({"game_settings":{"msc":"False","snd":"True","ntf":"True","chm":"True"}})");
    EXPECT_FALSE(GameManager::LoadSettingsStatic<GameSettings>(true)->MusicEnabled);
}

TEST_F(GameManagerTest, ChangeSettingsIgnoresNoRecord) {
    CreateDataManager();
    std::shared_ptr<GameSettings> settings = Registry().Settings();

    // A null record neither replaces the one in use nor causes a save, so the entry still does not
    // exist.
    Registry().ChangeSettings(nullptr);
    EXPECT_EQ(Registry().Settings(), settings);
    EXPECT_FALSE(Prefs::HasKey(kSettingsPref));

    auto changed = std::make_shared<GameSettings>();
    changed->SoundEnabled = false;
    Registry().ChangeSettings(changed);
    EXPECT_EQ(Registry().Settings(), changed);
    EXPECT_NE(Prefs::GetString(kSettingsPref).find(R"("snd":"False")"), std::string::npos);
}

TEST_F(GameManagerTest, SavingWithoutADataManagerKeepsTheSettingsInMemory) {
    auto changed = std::make_shared<GameSettings>();
    // With no controller to write through, the record still becomes the current one but no entry
    // appears.
    Registry().SetSettings(changed);

    EXPECT_EQ(Registry().Settings(), changed);
    EXPECT_FALSE(Prefs::HasKey(kSettingsPref));
}

// ---- accessors

TEST_F(GameManagerTest, RunScopedManagersComeFromTheGameplayModeEvenWhenEmpty) {
    auto* gameplay = world.Create("Gameplay")->AddComponent<GameplayGameMode>();
    // Created after the mode loaded its managers, so its fields stay empty.
    world.Create("Score")->AddComponent<ScoreManager>();
    world.Create("Generator")->AddComponent<ModuleGenerator>();
    world.Create("Cache")->AddComponent<RunnerInstantiateManager>();
    world.Create("Checker")->AddComponent<RunnerPerformanceChecker>();
    world.Create("Data")->AddComponent<DataManager>();
    auto* sound = world.Create("Sound")->AddComponent<SoundManager>();

    // The nulls below mean something only if this mode is current; under a plain mode the scene
    // search would have found these objects.
    ASSERT_EQ(Registry().CurrentGameMode(), gameplay);
    EXPECT_EQ(Registry().ScoreManager(), nullptr);
    EXPECT_EQ(Registry().ModuleGenerator(), nullptr);
    EXPECT_EQ(Registry().InstantiateManager(), nullptr);
    EXPECT_EQ(Registry().PerformanceChecker(), nullptr);
    EXPECT_EQ(Registry().DataManager(), nullptr);
    // The sound manager is always searched for.
    EXPECT_EQ(Registry().SoundManager(), sound);

    auto* score = world.Create("Run score")->AddComponent<ScoreManager>();
    // Two score managers now exist, so getting this one shows the answer came from the mode's
    // field.
    gameplay->ScoreManager = score;
    EXPECT_EQ(Registry().ScoreManager(), score);
}

TEST_F(GameManagerTest, OutsideARunTheSceneIsSearched) {
    // A plain GameMode is not a GameplayGameMode, so the lookups below go to the scene.
    world.Create("Menu")->AddComponent<GameMode>();
    auto* score = world.Create("Score")->AddComponent<ScoreManager>();
    auto* generator = world.Create("Generator")->AddComponent<ModuleGenerator>();
    auto* cache = world.Create("Cache")->AddComponent<RunnerInstantiateManager>();
    auto* checker = world.Create("Checker")->AddComponent<RunnerPerformanceChecker>();
    auto* data = world.Create("Data")->AddComponent<DataManager>();

    EXPECT_EQ(Registry().ScoreManager(), score);
    EXPECT_EQ(Registry().ModuleGenerator(), generator);
    EXPECT_EQ(Registry().InstantiateManager(), cache);
    EXPECT_EQ(Registry().PerformanceChecker(), checker);
    EXPECT_EQ(Registry().DataManager(), data);
    EXPECT_EQ(Registry().SoundManager(), nullptr);
}

TEST_F(GameManagerTest, ApplicationManagersAreTheirSingletons) {
    EXPECT_EQ(Registry().LevelManager(), LevelManager::Instance());
    EXPECT_EQ(Registry().ConfigManager(), ConfigManager::Instance());
    // Nothing in this test places a level-of-detail manager, so Instance() creates one on an
    // object named "(s) " plus the full type name.
    EXPECT_EQ(Registry().LODManager(), RunnerLODManager::Instance());
    EXPECT_EQ(Registry().LODManager()->gameObject()->name(),
              "(s) PlexaRunnerEngine.RunnerLODManager");
}

// ---- pause

TEST_F(GameManagerTest, PauseReachesTheHeroControllerWhenThereIsOne) {
    Registry().PauseGame(true);
    EXPECT_TRUE(Calls().empty());

    world.Create("Hero")->AddComponent<ControllerRecorder>();
    // The three entries come from this direct call, then the application pause (true) and the
    // resume (false), which the manager forwards to the same method.
    Registry().PauseGame(true);
    world.Pause();
    world.Resume();

    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"PlexaRunnerEngine.PlayerController.PauseGame(true)",
                                        "PlexaRunnerEngine.PlayerController.PauseGame(true)",
                                        "PlexaRunnerEngine.PlayerController.PauseGame(false)"}));
}

TEST_F(GameManagerTest, ADisabledRegistryIgnoresTheApplicationPause) {
    world.Create("Hero")->AddComponent<ControllerRecorder>();
    // Disabling cuts off the application's pause signal before it reaches the hero, although the
    // manager still exists.
    Registry().SetEnabled(false);

    world.Pause();

    EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace PlexaRunnerEngine::testing
