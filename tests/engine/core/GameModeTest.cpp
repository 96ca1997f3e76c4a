/*
 * Follows game modes from waking to finishing and compares manager starts and mode events with an
 * expected order. A mode that wakes finishes the current one, or itself when the scene search
 * finds nothing else, then starts: a run initialises its managers and may load a level, while the
 * splash classes start the configuration and data managers. Recorders placed in the scene take the
 * managers' places, so their calls land in the list that the event handlers also write to. Setup
 * order matters, since a mode looks for its managers as it wakes.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/core/ConfigManager.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameplayGameMode.h"
#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/core/SplashGameMode.h"
#include "PlexaRunnerEngine/core/SplashManager.h"
#include "PlexaRunnerEngine/core/StoreManager.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "PlexaRunnerEngine/track/LevelManager.h"
#include "PlexaRunnerEngine/track/ModulesManager.h"
#include "PlexaRunnerEngine/track/RunnerInstantiateManager.h"
#include "PlexaRunnerEngine/track/RunnerLODManager.h"
#include "PlexaRunnerEngine/track/RunnerPerformanceChecker.h"
#include "engine/core/Recorders.h"
#include "engine/core/RegistryFixture.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/TempDataFolder.h"

namespace PlexaRunnerEngine::testing {
namespace {

using Strings = std::vector<std::string>;

class GameModeTest : public RegistryFixture {
  protected:
    // Every manager a run starts, each noting its initialisations.
    void CreateRunManagers() {
        // Each recorder derives from the manager it watches, so a search for the framework type
        // finds it. The InitRecorder ones go on to the real Init, while the generator and
        // PlainInitRecorder ones only note the call.
        world.Create("Data")->AddComponent<InitRecorder<DataManager>>();
        world.Create("Score")->AddComponent<InitRecorder<ScoreManager>>();
        world.Create("Generator")->AddComponent<GeneratorRecorder>();
        world.Create("Cache")->AddComponent<PlainInitRecorder<RunnerInstantiateManager>>();
        world.Create("Sound")->AddComponent<PlainInitRecorder<SoundManager>>();
        world.Create("Checker")->AddComponent<PlainInitRecorder<RunnerPerformanceChecker>>();
        world.Create("Levels")->AddComponent<InitRecorder<LevelManager>>();
        world.Create("Modules")->AddComponent<InitRecorder<ModulesManager>>();
        world.Create("Items")->AddComponent<InitRecorder<ItemsManager>>();
        world.Create("Characters")->AddComponent<InitRecorder<CharacterManager>>();
        world.Create("Store")->AddComponent<InitRecorder<StoreManager>>();
        world.Create("Players")->AddComponent<InitRecorder<PlayerManager>>();
        world.Create("LOD")->AddComponent<InitRecorder<RunnerLODManager>>();
    }
};

TEST_F(GameModeTest, AModeBecomesCurrentWhenCreatedAndFindsTheScenesDataManager) {
    auto* data = world.Create("Data")->AddComponent<InitRecorder<DataManager>>();
    auto* mode = world.Create("Mode")->AddComponent<GameMode>();

    EXPECT_EQ(GameManager::Instance()->CurrentGameMode(), mode);
    EXPECT_EQ(mode->DataManager.Get(), data);
    // The base never reports its start; it reports every finish.
    EXPECT_EQ(Calls(), (Strings{"finished:Mode", "PlexaRunnerEngine.DataManager.Init(true)"}));
}

TEST_F(GameModeTest, AManagerSetOnTheModeWinsOverTheSceneSearch) {
    world.Create("Data")->AddComponent<DataManager>();
    auto* chosen = world.Create("Chosen")->AddComponent<InitRecorder<DataManager>>();

    // The setup runs while the object is inactive, so both fields are in place before the mode
    // wakes and looks for managers. The flag becomes the argument of Init: false here gives
    // Init(false), where the previous test got Init(true).
    auto* mode = CreateAwake<GameMode>("Mode", [chosen](GameMode& m) {
        m.DataManager = chosen;
        m.ForceDataManagerInit = false;
    });

    EXPECT_EQ(mode->DataManager.Get(), chosen);
    EXPECT_EQ(Calls().back(), "PlexaRunnerEngine.DataManager.Init(false)");
}

TEST_F(GameModeTest, ARunStartsItsManagersInOrderThenReportsItsStart) {
    CreateRunManagers();

    // The first three expected entries were noted while the managers were being created; the run's
    // own begin at finished:Run. A DataManager.Init(false) follows each manager whose real Init
    // reads its catalogue, because the recorder notes a call before running it. The generator is
    // started twice: with true early on, and with false at the end, after the level-of-detail
    // manager.
    auto* run = CreateAwake<GameplayGameMode>("Run");

    // The cache starts itself and the character manager loads its catalogue when created; the
    // catalogues read through the data manager.
    EXPECT_EQ(Calls(), (Strings{
                           "PlexaRunnerEngine.RunnerInstantiateManager.Init()",
                           "PlexaRunnerEngine.CharacterManager.Init(true)",
                           "PlexaRunnerEngine.DataManager.Init(false)",
                           "finished:Run",
                           "PlexaRunnerEngine.DataManager.Init(true)",
                           "PlexaRunnerEngine.ScoreManager.Init(true)",
                           "PlexaRunnerEngine.ModuleGenerator.Init(true)",
                           "PlexaRunnerEngine.RunnerInstantiateManager.Init()",
                           "PlexaRunnerEngine.SoundManager.Init()",
                           "PlexaRunnerEngine.RunnerPerformanceChecker.Init()",
                           "PlexaRunnerEngine.LevelManager.Init(true)",
                           "PlexaRunnerEngine.DataManager.Init(false)",
                           "PlexaRunnerEngine.ModulesManager.Init(true)",
                           "PlexaRunnerEngine.DataManager.Init(false)",
                           "PlexaRunnerEngine.ItemsManager.Init(true)",
                           "PlexaRunnerEngine.DataManager.Init(false)",
                           "PlexaRunnerEngine.CharacterManager.Init(true)",
                           "PlexaRunnerEngine.DataManager.Init(false)",
                           "PlexaRunnerEngine.StoreManager.Init(true)",
                           "PlexaRunnerEngine.DataManager.Init(false)",
                           "PlexaRunnerEngine.PlayerManager.Init(true)",
                           "PlexaRunnerEngine.DataManager.Init(false)",
                           "PlexaRunnerEngine.RunnerLODManager.Init(true)",
                           "PlexaRunnerEngine.ModuleGenerator.Init(false)",
                           "started:Run",
                       }));
    EXPECT_TRUE(RunnerLODManager::Instance()->IsStarted);
    EXPECT_TRUE(run->LevelIdToInit.empty());
}

// levelIdToInit goes into the mode before it wakes; initialised is the id expected both in the
// InitLevel call and back in the mode's field afterwards.
struct LevelCase {
    const char* name;
    const char* levelIdToInit;
    const char* initialised;
};

class AutoInitLevelTest : public GameModeTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(AutoInitLevelTest, InitialisesTheLevelToInitOrTheDefault) {
    // The generator is the only manager placed, which keeps the list short: Init(true),
    // Init(false), then InitLevel, all before the start is reported.
    world.Create("Generator")->AddComponent<GeneratorRecorder>();

    auto* run = CreateAwake<GameplayGameMode>("Run", [](GameplayGameMode& mode) {
        mode.AutoInitLevel = true;
        mode.LevelIdToInit = GetParam().levelIdToInit;
    });

    const std::string expected = std::string("InitLevel(") + GetParam().initialised + ")";
    EXPECT_EQ(Calls(), (Strings{"finished:Run", "PlexaRunnerEngine.ModuleGenerator.Init(true)",
                                "PlexaRunnerEngine.ModuleGenerator.Init(false)",
                                "PlexaRunnerEngine.ModuleGenerator." + expected, "started:Run"}));
    EXPECT_EQ(run->LevelIdToInit, GetParam().initialised);
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoInitLevelTest,
                         ::testing::Values(LevelCase{"Default", "", "L_Test"},
                                           LevelCase{"Given", "LVL_0003", "LVL_0003"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameModeTest, ARunWithoutAGeneratorStillReportsItsStart) {
    // Asking for a level with no generator to build it must not stop the run: InitLevel is left
    // out and the start is still reported.
    CreateAwake<GameplayGameMode>("Run", [](GameplayGameMode& mode) { mode.AutoInitLevel = true; });

    EXPECT_EQ(Calls(), (Strings{"finished:Run", "started:Run"}));
}

// Each copy would start, finishing the one before it, and hear every other copy's loads.
TEST_F(GameModeTest, AnObjectWithCopiesOfAModeKeepsTheFirstAndStartsItOnce) {
    platform::GameObject* object = world.Create("Modes");
    // Inactive until all five components are attached; otherwise the first would wake and start
    // before any copy existed.
    object->SetActive(false);
    auto* first = object->AddComponent<ModeRecorder>();
    for (int copy = 0; copy < 4; ++copy) object->AddComponent<ModeRecorder>();
    object->SetActive(true);

    EXPECT_EQ(object->GetComponents<ModeRecorder>(), std::vector<ModeRecorder*>{first});
    EXPECT_EQ(GameManager::Instance()->CurrentGameMode(), first);
    EXPECT_EQ(Calls(), (Strings{"Modes.finish", "finished:Modes", "Modes.start"}));
    // One kept plus four copies: the log counts only those dropped, in a single line.
    EXPECT_EQ(world.log().Count("[GameMode] Modes: 4 more"), 1);
}

TEST_F(GameModeTest, FinishingARunEndsTheLevelOfDetailProcess) {
    auto* run = world.Create("Run")->AddComponent<GameplayGameMode>();
    ASSERT_TRUE(RunnerLODManager::Instance()->IsStarted);
    Calls().clear();

    // Waking a second mode finishes the run, and that finish ends the process. The plain mode
    // reports no start, so finished:Run is the only entry.
    world.Create("Menu")->AddComponent<GameMode>();

    EXPECT_FALSE(RunnerLODManager::Instance()->IsStarted);
    EXPECT_EQ(Calls(), (Strings{"finished:Run"}));
    EXPECT_NE(GameManager::Instance()->CurrentGameMode(), run);
}

// ---- splash

class SplashTest : public GameModeTest {
  protected:
    // Runs after the base constructor has emptied Calls(), so nothing noted from here on is lost.
    // The events are static and outlive the test, hence the tokens kept for the destructor.
    SplashTest() {
        startedToken_ = SplashGameMode::OnSplashLoadingStarted.Subscribe(
            [] { Calls().push_back("splash started"); });
        finishedToken_ = SplashGameMode::OnSplashLoadingFinished.Subscribe(
            [] { Calls().push_back("splash finished"); });
    }
    ~SplashTest() override {
        SplashGameMode::OnSplashLoadingStarted.Unsubscribe(startedToken_);
        SplashGameMode::OnSplashLoadingFinished.Unsubscribe(finishedToken_);
    }

  private:
    int startedToken_;
    int finishedToken_;
};

TEST_F(SplashTest, StartsTheConfigurationThenTheSceneData) {
    world.Create("Config")->AddComponent<InitRecorder<ConfigManager>>();
    world.Create("Data")->AddComponent<InitRecorder<DataManager>>();

    // The finish comes before the start because nothing else is current: the scene search finds
    // the waking splash itself, finishes it and then starts it.
    world.Create("Splash")->AddComponent<SplashGameMode>();

    EXPECT_EQ(Calls(), (Strings{"finished:Splash", "splash finished", "splash started",
                                "PlexaRunnerEngine.ConfigManager.Init(false)",
                                "PlexaRunnerEngine.DataManager.Init(true)"}));
}

struct ConfigEventCase {
    const char* name;
    platform::Event<bool>* event;
    bool success;
};

class SplashEventTest : public SplashTest, public ::testing::WithParamInterface<ConfigEventCase> {};

TEST_P(SplashEventTest, FinishesOnEveryConfigurationEvent) {
    world.Create("Splash")->AddComponent<SplashGameMode>();
    Calls().clear();

    // Raised twice on purpose: the splash finishes again each time, whether the flag says success
    // or failure, so listeners of the finished event must cope with repeats.
    GetParam().event->Raise(GetParam().success);
    GetParam().event->Raise(GetParam().success);

    EXPECT_EQ(Calls(), (Strings{"finished:Splash", "splash finished", "finished:Splash",
                                "splash finished"}));
}

INSTANTIATE_TEST_SUITE_P(
    Events, SplashEventTest,
    ::testing::Values(ConfigEventCase{"LocalLoaded", &ConfigManager::OnLocalDataLoaded, true},
                      ConfigEventCase{"LocalFailed", &ConfigManager::OnLocalDataLoaded, false},
                      ConfigEventCase{"RemoteLoaded", &ConfigManager::OnRemoteDataLoaded, true},
                      ConfigEventCase{"ConfigFailed", &ConfigManager::OnConfigLoadFinished, false},
                      ConfigEventCase{"ConfigLoaded", &ConfigManager::OnConfigLoadFinished, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplashTest, ADisabledSplashNoLongerListens) {
    auto* splash = world.Create("Splash")->AddComponent<SplashGameMode>();
    // The listening ends with the disable, so the event raised below finds no handler of this
    // splash and leaves no entry.
    splash->SetEnabled(false);
    Calls().clear();

    ConfigManager::OnConfigLoadFinished.Raise(true);

    EXPECT_TRUE(Calls().empty());
}

// A resource root whose build list holds two empty scenes, so the splash's next scene loads
// without the game's types.
std::filesystem::path TwoEmptyScenes() {
    // Static, so the folder is made once and stays until the process ends, outliving each world
    // that reads from it.
    static const platform::TempDataFolder folder;
    const auto write = [](const std::filesystem::path& path, const char* text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    };
    write(folder.Path() / "Scenes/BuildList.json", R"({"scenes": ["First", "Second"]})");
    // The file names must match the entries of the build list; indices count from zero, so Second
    // is scene 1.
    for (const char* name : {"First", "Second"})
        write(folder.Path() / "Scenes" / (std::string(name) + ".json"),
              R"({"name": "Scene", "objects": []})");
    return folder.Path();
}

class SplashManagerTest : public RegistryFixture {
  protected:
    // The folder has to be ready before the base builds its world, so it is passed through the
    // constructor. GameModeTest takes no such argument, hence the direct base.
    SplashManagerTest() : RegistryFixture(TwoEmptyScenes()) {}
};

TEST_F(SplashManagerTest, StartsDataAndConfigurationThenLoadsTheNextScene) {
    world.Create("Data")->AddComponent<InitRecorder<DataManager>>();
    world.Create("Config")->AddComponent<InitRecorder<ConfigManager>>();

    // One second is the wait before the scene change; it is set while the object is inactive, so
    // that the splash wakes with it.
    CreateAwake<SplashManager>("Splash",
                               [](SplashManager& splash) { splash.TimeToChangeScene = 1.f; });
    EXPECT_EQ(Calls(), (Strings{"PlexaRunnerEngine.DataManager.Init(true)"}));

    // The configuration waits for the first frame, which is why the list above held the data
    // manager alone.
    world.StepFrames(1);
    EXPECT_EQ(Calls().back(), "PlexaRunnerEngine.ConfigManager.Init(false)");

    // The framework splash moves on to scene 1 once its time is up.
    std::vector<int> loaded;
    const auto token = platform::SceneManager::sceneLoaded().Subscribe(
        [&loaded](platform::Scene scene) { loaded.push_back(scene.buildIndex()); });
    // Half a second and one frame stay below the one-second wait, so nothing loads yet. A further
    // second brings the total past 1.5 seconds, and the single entry shows the scene loaded once.
    world.StepSeconds(0.5);
    EXPECT_TRUE(loaded.empty());
    world.StepSeconds(1.0);
    EXPECT_EQ(loaded, std::vector<int>{1});
    // The handler refers to a local list, so it must go before the test ends; the checks above are
    // EXPECT, which lets this line run even when one fails.
    platform::SceneManager::sceneLoaded().Unsubscribe(token);
}

}  // namespace
}  // namespace PlexaRunnerEngine::testing
