/*
 * Checks the state the game manager keeps across a run: pausing in the background, finishing a
 * level, the data handed from one game mode to the next, the player's level records and the sound
 * and log switches. The run fixture sets a test game mode and a hero over real pop-up windows, so
 * a test drives the world or the manager and then reads the top window, IsPaused and the pause
 * events. The profile fixture works on a player record with a list of three levels. The last two
 * tests build a world of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/hero/RunPlayerState.h"
#include "PlexaRunnerEngine/track/LevelListData.h"
#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "game/flow/AppConfigData.h"
#include "game/flow/FlowTestModes.h"
#include "game/flow/GameState.h"
#include "game/flow/ProfileScene.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerData.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/services/SoundEffect.h"
#include "game/services/VortaSoundManager.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/base/UINavigationManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/menus/UIHUDMenu.h"
#include "game/ui/menus/UIHUDMenuButtonsController.h"
#include "game/ui/menus/UIHUDMenuController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/log/Log.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::PlayerController;
using PlexaRunnerEngine::PlayerLevelData;
using PlexaRunnerEngine::UIManager;
using testing::MenuDouble;
using testing::RunDouble;

constexpr int kPause = static_cast<int>(VortaPopUpType::Pause);
// A window on screen is an instance of its template, and its name carries the (Clone) suffix.
constexpr const char* kPauseWindow = "Screen1(Clone)";
constexpr const char* kLevelCompletedWindow = "Screen2(Clone)";

// A run in progress over the pop-ups of tests/data/ui: the hero running (state 1), pop-up 7
// (pause) and 3 (level completed) as plain windows. Pause changes are heard in `pauses`.
class VortaGameManagerRunTest : public ::testing::Test {
  protected:
    VortaGameManagerRunTest() : world(std::filesystem::path(VORTA_TEST_DATA) / "ui") {
        popUps = world.Create("PopUps")->AddComponent<VortaPopUpManager>();
        popUps->PopUpsData = {{VortaPopUpType::Pause, "/Screen1", {}},
                              {VortaPopUpType::LevelCompleted, "/Screen2", {}}};
        popUps->Init(true);
        UINavigationManager::Instance()->Init();
        game = VortaGameManager::Instance();
        game->Init(true);
        run = Mode<RunDouble>("Run", 3);
        game->SetCurrentGameMode(run);
        hero = world.Create("Hero")->AddComponent<PlayerController>();
        state = world.Create("State")->AddComponent<PlexaRunnerEngine::RunPlayerState>();
        state->Id = 1;
        // Tests change this state's Id to put the hero into another state as the game manager sees
        // him.
        hero->ActiveStates = {state};
        VortaPlayerManager::Instance()->SetPlayerController(hero);
        // The event is static, so the destructor must unsubscribe before the vector this listener
        // fills is gone.
        token = VortaGameManager::OnGamePause.Subscribe(
            [this](bool paused) { pauses.push_back(paused); });
    }
    ~VortaGameManagerRunTest() override { VortaGameManager::OnGamePause.Unsubscribe(token); }

    template <class M>
    M* Mode(const std::string& name, int kind) {
        // The kinds used here are 3 for the run, 2 for the menu, and 1 and 5 for the splash and
        // the story.
        auto* mode = world.Create(name)->AddComponent<M>();
        mode->GameModeType = kind;
        return mode;
    }
    // The template of the pop-up on top ("Screen1" is the pause, "Screen2" the level complete).
    std::string Top() {
        UIManager* top = popUps->GetPreviousPopUp();
        return top ? top->gameObject()->name() : std::string();
    }
    void Background() {
        // The frame after the switch lets the game react before a test looks at the result.
        world.Pause();
        world.StepFrames(1);
    }
    void Foreground() {
        world.Resume();
        world.StepFrames(1);
    }

    platform::testing::TestWorld world;
    VortaPopUpManager* popUps = nullptr;
    VortaGameManager* game = nullptr;
    RunDouble* run = nullptr;
    PlayerController* hero = nullptr;
    PlexaRunnerEngine::PlayerState* state = nullptr;
    std::vector<bool> pauses;
    int token = 0;
};

TEST_F(VortaGameManagerRunTest, BackgroundingARunPausesItUnderThePausePopUpUntilThatCloses) {
    // Going to the background a second time must neither stack another pause window nor send
    // another pause event.
    Background();
    Foreground();
    Background();
    EXPECT_EQ(Top(), kPauseWindow);
    EXPECT_EQ(pauses, std::vector<bool>{true});

    // Coming back to the pause pop-up keeps the run paused.
    Foreground();
    EXPECT_TRUE(game->IsPaused);

    // Shown once: closing it leaves no pop-up and resumes the run.
    popUps->DismissPopUp(popUps->GetPreviousPopUp(), false);
    world.StepFrames(1);
    EXPECT_EQ(Top(), "");
    EXPECT_FALSE(game->IsPaused);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(VortaGameManagerRunTest, NoPausePopUpWhileTheHeroLeavesTheCamperIsDeadOrTheLevelIsOver) {
    struct Case {
        const char* name;
        int heroState;
        bool finished;
    };
    // States 60 and 18 each hold the pop-up back by themselves. The third case keeps the ordinary
    // running state 1, so there only the finished flag can do it.
    for (const Case& c : {Case{"leaving the camper", 60, false}, Case{"dead", 18, false},
                          Case{"level completed", 1, true}}) {
        SCOPED_TRACE(c.name);
        // Starts each case from a fresh manager state; the case's own flag is set after it so that
        // Init cannot clear it.
        game->Init(true);
        state->Id = c.heroState;
        game->IsGameFinished = c.finished;
        Background();
        EXPECT_TRUE(game->IsPaused);
        EXPECT_EQ(Top(), "");
        // With no pause window in the way, coming back resumes the game by itself.
        Foreground();
        EXPECT_FALSE(game->IsPaused);
    }
}

TEST_F(VortaGameManagerRunTest, TheSplashAndTheStoryNeverResumeOnReturn) {
    for (int kind : {1, 5}) {
        SCOPED_TRACE(kind);
        game->Init(true);
        game->SetCurrentGameMode(Mode<MenuDouble>("Mode", kind));
        Background();
        Foreground();
        // The background paused the mode without a pop-up, and unlike a run it stays paused after
        // the return.
        EXPECT_TRUE(game->IsPaused);
        EXPECT_EQ(Top(), "");
    }
}

TEST_F(VortaGameManagerRunTest, CompletingTheLevelFinishesItPausedUnderTheLevelCompletePopUp) {
    game->LevelCompleted(std::vector<bool>{true, false, true});
    EXPECT_TRUE(game->IsGameFinished);
    EXPECT_TRUE(game->IsPaused);
    EXPECT_EQ(Top(), kLevelCompletedWindow);

    // A finished run stays paused when its pop-up goes.
    popUps->DismissPopUp(popUps->GetPreviousPopUp(), false);
    world.StepFrames(1);
    EXPECT_TRUE(game->IsPaused);
    // Closing the window sent no second event, whereas closing the pause window in a running level
    // sends false.
    EXPECT_EQ(pauses, std::vector<bool>{true});
}

TEST_F(VortaGameManagerRunTest, TheHandOverOpensTheMenusPopUpOrSetsTheRunsLevel) {
    MenuDouble* menu = Mode<MenuDouble>("Menu", 2);
    // The three values are the menu section, the pop-up number and the level id. A run takes the
    // level id from them; 36 as the pop-up number opens nothing.
    game->SetGameModeInitialData(std::make_shared<GameModeInitialData>(3, 36, "LVL_0004"));
    game->ApplyInitialData(run);
    EXPECT_EQ(run->LevelIdToInit, "LVL_0004");

    game->ChangeGameMode(2, std::make_shared<GameModeInitialData>(3, 36, ""));
    game->ApplyInitialData(menu);
    EXPECT_EQ(Top(), "");
    // New data replaces the earlier hand-over, so the same menu now opens a pop-up.
    game->SetGameModeInitialData(std::make_shared<GameModeInitialData>(3, kPause, ""));
    game->ApplyInitialData(menu);
    EXPECT_EQ(Top(), kPauseWindow);
    EXPECT_EQ(game->CurrentGameMode(), menu);
    // Only the change of mode starts the menu; applying the data afterwards does not start it
    // again.
    EXPECT_EQ(menu->starts, 1);
}

TEST_F(VortaGameManagerRunTest, TheMenusHandOverOpensItsSectionThenItsPopUp) {
    MenuDouble* menu = Mode<MenuDouble>("Menu", 2);
    game->ChangeGameMode(2, nullptr);
    auto* mainMenu = world.Create("MainMenu")->AddComponent<UIHUDMenu>();
    auto* pager = world.Create("Pager")->AddComponent<UIHUDMenuController>();
    auto* tabs = world.Create("Tabs")->AddComponent<UIHUDMenuButtonsController>();
    // The pager and its tabs point at each other, and the main menu points at the pager, so a
    // section can be opened from either side.
    tabs->MenuController = pager;
    pager->ButtonsController = tabs;
    mainMenu->MenuController = pager;
    menu->UIHUDMainMenu = mainMenu;

    constexpr MenuSection kNone = MenuSection::None;
    struct Case {
        const char* name;
        MenuSection section;
        int popUp;
        // The pager before: closed with None, else open on that section.
        MenuSection before;
        MenuSection after;
        std::string top;
    };
    // The pager opens on the section asked for when it was closed. Asking for the section it
    // already shows closes it, and asking for the store while it shows the map leaves it on the
    // map. The pop-up is independent of this: the team case ends with both open.
    const std::vector<Case> cases{
        {"nothing to open", kNone, 36, kNone, kNone, ""},
        {"the map", MenuSection::Map, 36, kNone, MenuSection::Map, ""},
        {"the team, then a pop-up", MenuSection::Team, kPause, kNone, MenuSection::Team,
         kPauseWindow},
        {"the store through its tab", MenuSection::Store, 36, kNone, MenuSection::Store, ""},
        {"the store while the pager shows", MenuSection::Store, 36, MenuSection::Map,
         MenuSection::Map, ""},
        {"the section already shown closes it", MenuSection::Map, 36, MenuSection::Map, kNone, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A window left by the case before would otherwise still be on top and be taken for this
        // case's result.
        if (UIManager* top = popUps->GetPreviousPopUp()) popUps->DismissPopUp(top, true);
        tabs->controlFlag = false;
        // The starting state keeps the same rule as the result: the main menu is active exactly
        // when the pager is closed.
        mainMenu->gameObject()->SetActive(c.before == kNone);
        pager->IsShowed = c.before != kNone;
        pager->StartingSection = c.before;
        game->SetGameModeInitialData(
            std::make_shared<GameModeInitialData>(int(c.section), c.popUp, ""));
        game->ApplyInitialData(menu);
        EXPECT_EQ(pager->IsShowed, c.after != kNone);
        EXPECT_EQ(pager->StartingSection, c.after);
        // The main menu hides behind an open pager and comes back when it closes.
        EXPECT_EQ(mainMenu->gameObject()->activeSelf(), c.after == kNone);
        EXPECT_EQ(Top(), c.top);
    }
}

class VortaGameManagerProfileTest : public ::testing::Test {
  protected:
    VortaGameManagerProfileTest() {
        players = scene.Players();
        game = VortaGameManager::Instance();
        run = scene.world.Create("Run")->AddComponent<RunDouble>();
        run->GameModeType = 3;
        game->SetCurrentGameMode(run);
        auto list = std::make_shared<PlexaRunnerEngine::LevelListData>();
        // With only three levels, a test can reach the end of the list after a few completions.
        for (const char* id : {"LVL_0001", "LVL_0002", "LVL_0003"}) {
            auto level = std::make_shared<PlexaRunnerEngine::LevelData>();
            level->Id = id;
            list->Levels.Set(id, level);
        }
        VortaLevelManager::Instance()->SetLevelList(list);
    }

    void Complete(const std::string& levelId) {
        // AddCompletedLevel is given only the stars and records them for the current level, so the
        // level has to be set first.
        game->SetCurrentLevel(levelId);
        game->AddCompletedLevel(std::vector<bool>{true, true, false});
    }

    testing::ProfileScene scene;
    VortaPlayerManager* players = nullptr;
    VortaGameManager* game = nullptr;
    RunDouble* run = nullptr;
};

TEST_F(VortaGameManagerProfileTest, ACompletedLevelCountsItsPlaysAndItsStars) {
    Complete("LVL_0001");
    auto first = players->GetLevelPlayerData("LVL_0001");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->TimesPlayed, 1);
    // Two of the three flags are true, hence two stars.
    EXPECT_EQ(first->Stars, 2);
    EXPECT_EQ(first->UnlockedStars, (std::vector<bool>{true, true, false}));

    // A result without stars still counts as a play.
    game->AddCompletedLevel(std::nullopt);
    auto again = players->GetLevelPlayerData("LVL_0001");
    EXPECT_EQ(again->TimesPlayed, 2);
    // The better result is kept.
    EXPECT_EQ(again->Stars, 2);

    game->SetCurrentLevel("LVL_0002");
    game->AddCompletedLevel(std::nullopt);
    auto none = players->GetLevelPlayerData("LVL_0002");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Stars, 0);
    // A first play without stars gets a full row of three false flags rather than an empty one.
    EXPECT_EQ(none->UnlockedStars, (std::vector<bool>{false, false, false}));
}

TEST_F(VortaGameManagerProfileTest, TheRunsStateKeepsTheRecordFromBeforeTheResultAndAfter) {
    run->CurrentGameState = std::make_shared<GameState>();
    // Taken as text now, because the live record is changed in place by the completion.
    const std::string before = players->VortaPlayer()->Serialize();
    Complete("LVL_0001");
    const GameState& state = *run->CurrentGameState;
    ASSERT_TRUE(state.PreviousPlayerData);
    // The current data is the live record itself, while the previous data is a separate object.
    EXPECT_EQ(state.CurrentPlayerData, players->VortaPlayer());
    EXPECT_NE(state.PreviousPlayerData, players->VortaPlayer());
    // A copy: neither the result nor what the live record gains later reaches it.
    players->AddCoins(25);
    EXPECT_EQ(state.PreviousPlayerData->Serialize(), before);
    // The completion added an entry for the level, which the earlier copy does not have.
    EXPECT_GT(state.CurrentPlayerData->Levels->size(), state.PreviousPlayerData->Levels->size());
}

TEST_F(VortaGameManagerProfileTest, TheDevelopmentControlCompletesLevelSixtyOnlyWhenItIsOpen) {
    // Replaces the whole app configuration with one that only names the highest open level.
    auto top = [](const char* level) {
        auto config = std::make_shared<AppConfigData>();
        config->topLevel = level;
        VortaConfigManager::Instance()->AppConfig = config;
    };
    // Two conditions are needed together. Here level 60 is within the top level but 59 is not
    // completed; next 59 is completed but the top level is 30; only the third call meets both.
    top("LVL_0060");
    game->OnLockAllLevels();
    EXPECT_FALSE(players->GetLevelPlayerData("LVL_0060"));

    Complete("LVL_0059");
    top("LVL_0030");
    game->OnLockAllLevels();
    EXPECT_FALSE(players->GetLevelPlayerData("LVL_0060"));

    top("LVL_0060");
    game->OnLockAllLevels();
    auto result = players->GetLevelPlayerData("LVL_0060");
    ASSERT_TRUE(result);
    // The three stars are not counted from the flags, which hold a single true.
    EXPECT_EQ(result->Stars, 3);
    EXPECT_EQ(result->UnlockedStars, std::vector<bool>{true});
}

TEST_F(VortaGameManagerProfileTest, TheNextLevelToPlayIsTheLastPlayedUntilItIsCompleted) {
    players->SetLastPlayedLevel("LVL_0002");
    // Not completed yet, so the last played level itself is the answer.
    EXPECT_EQ(game->GetNextLevelIdToPlay(), "LVL_0002");
    Complete("LVL_0001");
    Complete("LVL_0002");
    // Level 2 is completed now, so the answer moves on to the one after it.
    EXPECT_EQ(game->GetNextLevelIdToPlay(), "LVL_0003");

    // After the highest unlocked level, the last unlocked one rather than a locked one.
    players->SetLastPlayedLevel("LVL_0003");
    Complete("LVL_0003");
    EXPECT_EQ(game->GetNextLevelIdToPlay(), "LVL_0003");

    // An unknown last level counts from the first one, here completed.
    players->SetLastPlayedLevel("LVL_0099");
    EXPECT_EQ(game->GetNextLevelIdToPlay(), "LVL_0002");
    // With an empty list there is no level to offer, and the answer is an empty id instead of a
    // failure.
    VortaLevelManager::Instance()->SetLevelList(
        std::make_shared<PlexaRunnerEngine::LevelListData>());
    EXPECT_EQ(game->GetNextLevelIdToPlay(), "");
}

TEST(VortaGameManagerInit, TheEngineLogFollowsTheDebugSwitch) {
    platform::testing::TestWorld world;
    VortaGameManager* game = VortaGameManager::Instance();
    // Ends with the switch on, as it ships.
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        // Init is what carries the switch over to the log, so it has to be set before the call.
        PlexaRunnerEngine::GameManager::ENABLE_DEBUG = debug;
        game->Init(true);
        EXPECT_EQ(platform::Log::IsEnabled(), debug);
    }
}

TEST(VortaGameManagerSettings, TheSoundSwitchesReachTheScenesSoundManager) {
    platform::testing::TestWorld world;
    VortaGameManager* game = VortaGameManager::Instance();
    game->Init(true);
    // Without a sound manager nothing is switched.
    game->ApplySetting();
    platform::GameObject* holder = world.Create("Sound");
    auto* sounds = holder->AddComponent<VortaSoundManager>();
    sounds->MusicSource = holder->AddComponent<platform::AudioSource>();
    sounds->FXSource = holder->AddComponent<platform::AudioSource>();
    // Played through the manager, so that the switch has a current music to stop and to bring
    // back.
    auto music = std::make_shared<SoundEffect>(
        platform::Resources::Load<platform::AudioClip>("Levels/Music/Forest_02"));
    music->loop = true;
    sounds->RegisterSound(music, true);
    sounds->PlayMusic(music->id, false, 0.f, 0.f);
    platform::AudioSource* playing = sounds->Item(music->id)->audioSourceBuffer.front().Get();
    ASSERT_TRUE(playing->isPlaying());

    struct Case {
        bool music;
        bool sound;
    };
    // Music goes off, on, off and on again, so stopping and coming back are each seen twice, and
    // each switch is also tried with the other one off.
    for (const Case& c :
         {Case{false, true}, Case{true, false}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.music) + " " + std::to_string(c.sound));
        game->Settings()->MusicEnabled = c.music;
        game->Settings()->SoundEnabled = c.sound;
        game->ApplySetting();
        // Switching the music off both stops the playing source and sets the music volume to 0;
        // for effects only the volume is checked.
        EXPECT_EQ(playing->isPlaying(), c.music);
        EXPECT_FLOAT_EQ(sounds->MusicSource->volume(), c.music ? 1.f : 0.f);
        EXPECT_FLOAT_EQ(sounds->FXSource->volume(), c.sound ? 1.f : 0.f);
    }
    // The music that was current came back.
    EXPECT_EQ(sounds->currentMusicId, music->id);
}

}  // namespace
}  // namespace Vorta
