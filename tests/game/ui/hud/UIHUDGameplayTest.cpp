#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "PlexaRunnerEngine/hero/RunPlayerState.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/progression/GameTutorialEvent.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "game/ui/hud/UI_ContinueGameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::UIManager;

// A HUD that remembers whether it was last opened or closed and the pop-ups it asked for.
class HudDouble : public UIHUDGameplay {
    PLATFORM_TYPE(HudDouble, UIHUDGameplay)

  public:
    void Open(bool, WindowCallback) override { open = true; }
    void Close(bool, WindowCallback) override { open = false; }
    void ShowPopUp(int popUpId, bool) override { asked.push_back(popUpId); }

    bool open = true;
    std::vector<int> asked;
};

}  // namespace
}  // namespace Vorta

PLATFORM_REGISTER(Vorta::HudDouble, "Tests.HudDouble") {}

namespace Vorta {
namespace {

class HudShell : public ::testing::Test {
  protected:
    HudShell() {
        hud = world.Create("HUD")->AddComponent<HudDouble>();
        popUp = world.Create("PopUp")->AddComponent<UIManager>();
    }
    void Shown(VortaPopUpType type) {
        popUp->PopUpType = static_cast<int>(type);
        hud->HandleOnPopUpShowed(popUp);
    }
    void Dismissed(VortaPopUpType type) {
        popUp->PopUpType = static_cast<int>(type);
        hud->HandleOnPopUpDismissed(popUp);
    }

    platform::testing::TestWorld world;
    HudDouble* hud = nullptr;
    UIManager* popUp = nullptr;
};

TEST_F(HudShell, ClosesUnderCoveringPopUpsAndOpensAgainAfterThem) {
    struct Step {
        bool shown;
        VortaPopUpType type;
        bool openAfter;
    };
    struct Case {
        std::string name;
        std::vector<Step> steps;
    };
    using T = VortaPopUpType;
    const std::vector<Case> cases = {
        {"settings from the pause pop-up",
         {{true, T::Pause, false},
          {true, T::Settings, false},
          {false, T::Settings, false},
          {true, T::Pause, false},
          {false, T::Pause, true}}},
        {"quit with boosters from the pause pop-up",
         {{true, T::Pause, false},
          {true, T::QuitWithBoosters, false},
          {false, T::QuitWithBoosters, false},
          {true, T::Pause, false},
          {false, T::Pause, true}}},
        {"item details", {{true, T::StoreItemInfo, false}, {false, T::StoreItemInfo, true}}},
        {"item details after the level is complete",
         {{true, T::LevelCompleted, true},
          {true, T::StoreItemInfo, true},
          {false, T::StoreItemInfo, true}}},
        {"the tutorial changes nothing", {{true, T::Tutorial, true}, {false, T::Tutorial, true}}},
        {"continue", {{true, T::Continue, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hud->PauseFlag = hud->SettingsFlag = hud->LevelCompleteFlag = false;
        hud->open = true;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            step.shown ? Shown(step.type) : Dismissed(step.type);
            EXPECT_EQ(hud->open, step.openAfter) << "step " << i;
        }
    }
    EXPECT_FALSE(hud->PauseFlag);

    // The run goes on after the continue pop-up.
    UI_ContinueGameController::OnContinueGame.Raise();
    EXPECT_TRUE(hud->open);
}

TEST_F(HudShell, PauseIsRefusedDuringTutorialsWhilePausedAndWhenTheHeroIsDead) {
    auto pauses = [&] {
        hud->open = true;
        hud->asked.clear();
        hud->Pause();
        const bool paused = !hud->open;
        EXPECT_EQ(hud->asked, paused ? std::vector<int>{static_cast<int>(VortaPopUpType::Pause)}
                                     : std::vector<int>{});
        return paused;
    };
    EXPECT_TRUE(pauses());

    const auto tutorial = std::make_shared<TutorialData>();
    GameTutorialEvent::OnStartTutorialEvent.Raise(tutorial);
    EXPECT_FALSE(pauses());
    hud->BackButtonPressed(false);
    EXPECT_TRUE(hud->open);
    GameTutorialEvent::OnEndTutorialEvent.Raise(tutorial);
    EXPECT_TRUE(pauses());

    // The back key pauses only when no pop-up is queued.
    hud->open = true;
    hud->BackButtonPressed(true);
    EXPECT_TRUE(hud->open);
    hud->BackButtonPressed(false);
    EXPECT_FALSE(hud->open);

    VortaGameManager* game = VortaGameManager::Instance();
    game->IsPaused = true;
    EXPECT_FALSE(pauses());
    hud->BoostersFlag = true;
    EXPECT_TRUE(pauses()) << "the booster selection pauses the game itself";
    game->IsPaused = false;

    auto* hero = world.Create("Hero")->AddComponent<PlexaRunnerEngine::PlayerController>();
    auto* die = world.Create("Die")->AddComponent<PlexaRunnerEngine::RunPlayerState>();
    die->Id = PlexaRunnerEngine::PlayerStateEnum::Die;
    hero->ActiveStates = {die};
    VortaPlayerManager::Instance()->SetPlayerController(hero);
    EXPECT_FALSE(pauses());
}

TEST_F(HudShell, SetUpInitialisesTheWidgetsItHasAndAnnouncesItself) {
    int loaded = 0;
    const int token = UIHUDGameplay::OnUIHUDLoaded.Subscribe([&] { ++loaded; });
    hud->Init(true);
    EXPECT_EQ(loaded, 1) << "missing widgets are skipped";
    hud->ScoreboardController =
        world.Create("Scoreboard")->AddComponent<UIHUDScoreboardController>();
    hud->HitPointsController = world.Create("HitPoints")->AddComponent<UIHUDHitPointsController>();
    hud->Init(false);
    EXPECT_EQ(loaded, 1) << "set up once unless forced";
    hud->Init(true);
    UIHUDGameplay::OnUIHUDLoaded.Unsubscribe(token);
    EXPECT_EQ(loaded, 2);
    EXPECT_TRUE(hud->ScoreboardController->IsInitialized());
    EXPECT_TRUE(hud->HitPointsController->IsInitialized());
}

}  // namespace
}  // namespace Vorta
