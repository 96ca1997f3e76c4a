/*
 * Drives the gameplay HUD through its handlers, static events and direct calls, then checks the
 * packaged template it is created from. HudShell holds a bare HUD with an animator and covers
 * opening, closing, pausing and set-up. HudDevice adds the gauge, team container, portrait, skill
 * and booster icons, and covers hiding and showing the device. Animator triggers and delayed shows
 * take effect only as the test world is stepped, so checks on them follow a step. The events are
 * static and outlive a test, so subscribers that capture local or fixture state are removed by
 * token.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "PlexaRunnerEngine/hero/RunPlayerState.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/aliens/CharacterAvatarData.h"
#include "game/aliens/CharacterAvatarManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/hero/VortaPlayerController.h"
#include "game/progression/GameTutorialEvent.h"
#include "game/ui/base/HUDInstancer.h"
#include "game/ui/base/UIWindowManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UIBoosterController.h"
#include "game/ui/hud/UIHUDBoostersController.h"
#include "game/ui/hud/UIHUDCharacterPortraitController.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "game/ui/hud/UIHUDShiftcoreController.h"
#include "game/ui/hud/UIHUDSkillsController.h"
#include "game/ui/hud/UIPauseController.h"
#include "game/ui/hud/UI_ContinueGameController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::UIManager;

// A HUD that remembers the pop-ups it asked for.
class HudDouble : public UIHUDGameplay {
    PLATFORM_TYPE(HudDouble, UIHUDGameplay)

  public:
    // Records the request instead of passing it on, so no real pop-up opens and a test can compare
    // the exact list of ids.
    void ShowPopUp(int popUpId, bool) override { asked.push_back(popUpId); }

    std::vector<int> asked;
};

}  // namespace
}  // namespace Vorta

// The class sits in an unnamed namespace, but its name is visible in the enclosing Vorta namespace
// within this source file, so the qualified name works here.
PLATFORM_REGISTER(Vorta::HudDouble, "Tests.HudDouble") {}

namespace Vorta {
namespace {

// The controller is loaded from the packaged resources, so state names such as "Opened" or "In"
// used by the tests must exist in that asset.
platform::Animator* AnimatorOf(platform::GameObject* object, const char* controller) {
    auto* animator = object->AddComponent<platform::Animator>();
    animator->SetRuntimeAnimatorController(
        platform::Resources::Load<platform::AnimatorController>(controller));
    return animator;
}

// The HUD opens and closes by its animator alone, its root staying active.
class HudShell : public ::testing::Test {
  protected:
    // Every widget reference is left unset here, so the tests on this fixture also exercise a HUD
    // that has only its animator.
    HudShell() {
        hud = world.Create("HUD")->AddComponent<HudDouble>();
        hud->Animator = AnimatorOf(hud->gameObject(), "Animators/UI_GameHUD");
        popUp = world.Create("PopUp")->AddComponent<UIManager>();
    }
    // Whether the open trigger, rather than the close one, was the last the animator took.
    bool IsOpen() {
        // The animator acts on a trigger when the world advances, so this query also moves time on
        // by one frame.
        world.StepFrames(1);
        EXPECT_TRUE(hud->gameObject()->activeSelf());
        const auto state = hud->Animator->GetCurrentAnimatorStateInfo(0);
        return state.IsName("Open") || state.IsName("Opened");
    }
    // Plays the state directly, bypassing the HUD's own logic. Its flags therefore keep their
    // values, and a caller that needs them cleared must do so itself.
    void Reopen() {
        hud->Animator->Play("Opened");
        world.StepFrames(1);
    }
    // Calls the handler as if a pop-up of this type had appeared. One UIManager object stands for
    // every pop-up, so its type is rewritten before each call.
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
    // Dismissing the settings or quit pop-up must not open the HUD, because the pause pop-up comes
    // back after it; only dismissing the pause pop-up does. Once the level is complete, item
    // details neither close nor open the HUD. The continue case must stay last: it ends with the
    // HUD closed, which the check after the loop relies on.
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
        // The same HUD serves all cases, and a case may end with a flag still set, as when the
        // level-completed pop-up is shown and never dismissed. Clearing the flags keeps the cases
        // independent.
        hud->PauseFlag = hud->SettingsFlag = hud->LevelCompleteFlag = false;
        Reopen();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            step.shown ? Shown(step.type) : Dismissed(step.type);
            EXPECT_EQ(IsOpen(), step.openAfter) << "step " << i;
        }
    }
    EXPECT_FALSE(hud->PauseFlag);

    // The run goes on after the continue pop-up.
    UI_ContinueGameController::OnContinueGame.Raise();
    EXPECT_TRUE(IsOpen());
}

TEST_F(HudShell, PauseIsRefusedDuringTutorialsWhilePausedAndWhenTheHeroIsDead) {
    // Makes one attempt from an open HUD and checks both effects together. If the HUD closed,
    // exactly one pause pop-up must have been requested; if it stayed open, none may have been.
    auto pauses = [&] {
        Reopen();
        hud->asked.clear();
        hud->Pause();
        const bool paused = !IsOpen();
        EXPECT_EQ(hud->asked, paused ? std::vector<int>{static_cast<int>(VortaPopUpType::Pause)}
                                     : std::vector<int>{});
        return paused;
    };
    EXPECT_TRUE(pauses());

    const auto tutorial = std::make_shared<TutorialData>();
    GameTutorialEvent::OnStartTutorialEvent.Raise(tutorial);
    EXPECT_FALSE(pauses());
    // With no pop-up queued the back key would normally pause, so the HUD staying open here is due
    // to the running tutorial.
    hud->BackButtonPressed(false);
    EXPECT_TRUE(IsOpen());
    GameTutorialEvent::OnEndTutorialEvent.Raise(tutorial);
    EXPECT_TRUE(pauses());

    // The back key pauses only when no pop-up is queued.
    Reopen();
    hud->BackButtonPressed(true);
    EXPECT_TRUE(IsOpen());
    hud->BackButtonPressed(false);
    EXPECT_FALSE(IsOpen());

    VortaGameManager* game = VortaGameManager::Instance();
    game->IsPaused = true;
    EXPECT_FALSE(pauses());
    hud->BoostersFlag = true;
    EXPECT_TRUE(pauses()) << "the booster selection pauses the game itself";
    // The game is no longer paused and the tutorial has ended, which leaves the hero's state as
    // the one thing that can refuse the next attempt.
    game->IsPaused = false;

    auto* hero = world.Create("Hero")->AddComponent<PlexaRunnerEngine::PlayerController>();
    auto* die = world.Create("Die")->AddComponent<PlexaRunnerEngine::RunPlayerState>();
    die->Id = PlexaRunnerEngine::PlayerStateEnum::Die;
    // The death state is placed straight into the active list, so no state machine has to run. The
    // HUD can find this hero only after the player manager is given it below.
    hero->ActiveStates = {die};
    VortaPlayerManager::Instance()->SetPlayerController(hero);
    EXPECT_FALSE(pauses());
}

TEST_F(HudShell, SetUpInitialisesTheWidgetsItHasAndAnnouncesItself) {
    int loaded = 0;
    // The callback captures a local by reference while the event is static, so it must be
    // unsubscribed before the test returns.
    const int token = UIHUDGameplay::OnUIHUDLoaded.Subscribe([&] { ++loaded; });
    hud->Init(true);
    EXPECT_EQ(loaded, 1) << "missing widgets are skipped";
    hud->ScoreboardController =
        world.Create("Scoreboard")->AddComponent<UIHUDScoreboardController>();
    hud->HitPointsController = world.Create("HitPoints")->AddComponent<UIHUDHitPointsController>();
    // The widgets were attached after the first set-up, and an unforced Init neither repeats the
    // work nor announces again. The forced call below is what initialises them and raises the
    // count to 2.
    hud->Init(false);
    EXPECT_EQ(loaded, 1) << "set up once unless forced";
    hud->Init(true);
    UIHUDGameplay::OnUIHUDLoaded.Unsubscribe(token);
    EXPECT_EQ(loaded, 2);
    EXPECT_TRUE(hud->ScoreboardController->IsInitialized());
    EXPECT_TRUE(hud->HitPointsController->IsInitialized());
}

// The HUD with its wrist-device gauge, team container, portrait, skill button and booster
// icons, over a hero with boosters in use.
class HudDevice : public HudShell {
  protected:
    HudDevice() {
        platform::GameObject* root = hud->gameObject();
        gauge = world.Create("Gauge", root)->AddComponent<UIHUDShiftcoreController>();
        gauge->ThisAnimator = AnimatorOf(gauge->gameObject(), "Animators/UI_HUDWidget");
        hud->ShiftcoreController = gauge;
        hud->AlienContainer = world.Create("Team", root);

        // The ids used here must match those in the portrait's list below. Each resolves to a
        // sprite name that tells the heroes apart: "hud_vorta" for Kade and "hud_dashrex" for
        // Dashrex.
        auto* avatars = world.Create("Avatars")->AddComponent<CharacterAvatarManager>();
        for (const auto& [id, sprite] :
             {std::pair{"Kade", "hud_vorta"}, std::pair{"Dashrex", "hud_dashrex"}}) {
            auto* record = world.Create(id)->AddComponent<CharacterAvatarData>();
            record->CharacterId = id;
            record->HUDAvatar = {SpriteAtlas::HUD, sprite};
            avatars->AvatarsData.push_back(record);
        }
        // The records are added first so that they are in place when the manager initialises.
        avatars->Init(true);
        platform::GameObject* hitPoints = world.Create("HitPoints", root);
        hud->HitPointsController = hitPoints->AddComponent<UIHUDHitPointsController>();
        // The portrait controller shares its object with the hit points controller, as in the
        // packaged HUD, where the last test fetches it from that component.
        portrait = hitPoints->AddComponent<UIHUDCharacterPortraitController>();
        portrait->Portrait = world.Create("Portrait", hitPoints)->AddComponent<platform::Image>();
        portrait->CharacterPortraits = {{"Kade", CharacterAvatarType::HUD},
                                        {"Dashrex", CharacterAvatarType::HUD}};
        skill = world.Create("Skill", root)->AddComponent<UIHUDSkillsController>();
        hud->SkillController = skill;

        boosters = world.Create("Boosters", root)->AddComponent<UIBoosterController>();
        // The icons start fully transparent, so any alpha above zero proves that the HUD has begun
        // to draw them.
        for (auto* icon :
             {&boosters->ShieldImage, &boosters->CoinMagnetImage, &boosters->ShiftChargeImage}) {
            *icon = world.Create("Icon", boosters->gameObject())->AddComponent<platform::Image>();
            (*icon)->SetColor({1.f, 1.f, 1.f, 0.f});
        }
        hud->BoostersController = boosters;

        gameplay = world.Create("Gameplay")->AddComponent<VortaGameplayGameMode>();
        hero = world.Create("Hero")->AddComponent<VortaPlayerController>();
        VortaPlayerManager::Instance()->SetPlayerController(hero);
        hiddenToken = UIHUDGameplay::OnShiftcoreHidden.Subscribe(
            [this](bool hidden) { this->hidden.push_back(hidden); });
        enabledToken = UIHUDGameplay::OnShiftcoreEnabled.Subscribe([this] { ++enabled; });
    }
    // Both callbacks capture this fixture. Left subscribed, they would be called on a destroyed
    // object when a later test raised the events.
    ~HudDevice() override {
        UIHUDGameplay::OnShiftcoreHidden.Unsubscribe(hiddenToken);
        UIHUDGameplay::OnShiftcoreEnabled.Unsubscribe(enabledToken);
    }

    bool GaugeShown() const { return gauge->gameObject()->activeSelf(); }
    std::string PortraitShown() const {
        platform::Sprite* sprite = portrait->Portrait->overrideSprite();
        return sprite ? sprite->name() : "(none)";
    }
    float Alpha(const platform::Ref<platform::Image>& icon) const { return icon->color().a; }

    UIHUDShiftcoreController* gauge = nullptr;
    UIHUDCharacterPortraitController* portrait = nullptr;
    UIHUDSkillsController* skill = nullptr;
    UIBoosterController* boosters = nullptr;
    VortaGameplayGameMode* gameplay = nullptr;
    VortaPlayerController* hero = nullptr;
    std::vector<bool> hidden;
    int enabled = 0;
    int hiddenToken = 0;
    int enabledToken = 0;
};

TEST_F(HudDevice, TheRunStartsWithTheDeviceAndTheTeamHiddenAndTheBoosterIconsInTurn) {
    hero->ActiveBoosters = {"Shield", "CoinMagnet", "ShiftCharge"};
    bool gaugeReadyWhenHidden = false;
    // The gauge's state is sampled inside the event itself, because checking after Init could not
    // tell whether set-up or hiding came first.
    const int token = UIHUDGameplay::OnShiftcoreHidden.Subscribe(
        [&](bool) { gaugeReadyWhenHidden = gauge->IsInitialized(); });
    hud->Init(true);
    UIHUDGameplay::OnShiftcoreHidden.Unsubscribe(token);

    EXPECT_TRUE(gaugeReadyWhenHidden) << "the gauge is set up before it is hidden";
    EXPECT_FALSE(GaugeShown());
    EXPECT_FALSE(hud->AlienContainer->activeSelf());
    EXPECT_EQ(hidden, std::vector<bool>{true});
    EXPECT_TRUE(boosters->IsInitialized());

    // One icon every half second, in the order the boosters were taken.
    world.StepSeconds(0.2);
    EXPECT_GT(Alpha(boosters->ShieldImage), 0.f);
    EXPECT_FLOAT_EQ(Alpha(boosters->CoinMagnetImage), 0.f);
    world.StepSeconds(0.5);
    EXPECT_GT(Alpha(boosters->CoinMagnetImage), 0.f);
    EXPECT_FLOAT_EQ(Alpha(boosters->ShiftChargeImage), 0.f);
    world.StepSeconds(1.2);
    for (const auto* icon :
         {&boosters->ShieldImage, &boosters->CoinMagnetImage, &boosters->ShiftChargeImage})
        EXPECT_FLOAT_EQ(Alpha(*icon), 1.f);
    EXPECT_FALSE(GaugeShown()) << "nothing shows the device by itself";
    EXPECT_EQ(enabled, 0);

    // Shown again, the device draws the icons again in the same rhythm.
    boosters->ShieldImage->SetColor({1.f, 1.f, 1.f, 0.f});
    boosters->CoinMagnetImage->SetColor({1.f, 1.f, 1.f, 0.f});
    // The gauge appears after half a second and the icons start from that moment. At 0.75 the
    // shield has been fading in for about a quarter of a second, while the magnet is not due until
    // 1 second.
    hud->HideShiftcore(false, false, false);
    world.StepSeconds(0.75);
    EXPECT_TRUE(GaugeShown());
    EXPECT_GT(Alpha(boosters->ShieldImage), 0.f);
    EXPECT_FLOAT_EQ(Alpha(boosters->CoinMagnetImage), 0.f);
}

TEST_F(HudDevice, EachCallerHidesOrShowsTheDeviceTheTeamAndTheHerosPortraitAsItAsks) {
    struct Case {
        std::string caller;
        bool hide;
        bool showAlienContainer;
        bool backToKade;
    };
    // The columns after the caller are the three arguments of HideShiftcore, in order: hide,
    // showAlienContainer and backToKade.
    const std::vector<Case> cases = {
        {"the HUD's own set-up", true, true, false},
        {"the booster selection closed", false, false, false},
        {"the pause pop-up continued", false, false, false},
        {"the track's device-hiding trigger", true, false, true},
        {"the track's back-to-the-hero trigger", false, false, false},
        {"level 1's start", true, true, false},
        {"the start of levels 3, 4, 5 and 15", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        // Everything the other way round first.
        gauge->gameObject()->SetActive(c.hide);
        hud->AlienContainer->SetActive(c.hide);
        portrait->ShowPortrait("Dashrex");
        skill->IsCharged = skill->IsActive = true;
        skill->CurrentRechargeTime = 0.7f;
        hidden.clear();
        enabled = 0;

        hud->HideShiftcore(c.hide, c.showAlienContainer, c.backToKade);
        EXPECT_EQ(hidden, std::vector<bool>{c.hide});
        // The second argument decides whether the team container follows the gauge at all. With
        // hide and the flag both true, it goes from active to inactive; with the flag false, it
        // keeps its starting value, which is c.hide.
        EXPECT_EQ(hud->AlienContainer->activeSelf(), c.showAlienContainer ? !c.hide : c.hide);
        EXPECT_EQ(PortraitShown(), c.backToKade ? "hud_vorta" : "hud_dashrex");
        // Going back to Kade also resets the skill: charge, activity and the 0.7 of recharge time
        // are all cleared. Otherwise the skill is left as it was.
        EXPECT_EQ(skill->IsCharged, !c.backToKade);
        EXPECT_EQ(skill->IsActive, !c.backToKade);
        EXPECT_FLOAT_EQ(skill->CurrentRechargeTime, c.backToKade ? 0.f : 0.7f);
        if (c.hide) {
            // No step comes between the call and this check, so hiding may not wait for a later
            // frame.
            EXPECT_FALSE(GaugeShown()) << "at once";
        } else {
            world.StepSeconds(0.4);
            EXPECT_FALSE(GaugeShown()) << "only half a second later";
            EXPECT_EQ(enabled, 0);
            // The gauge's own reaction to being enabled follows its "in".
            bool playedIn = false;
            // The wait has 0.1 seconds left, and these frames must carry it past the half-second
            // mark. The state is sampled on each one because the animator may have left "In" by
            // the time the loop ends.
            for (int frame = 0; frame < 12; ++frame) {
                world.StepFrames(1);
                playedIn |= gauge->ThisAnimator->GetCurrentAnimatorStateInfo(0).IsName("In");
            }
            EXPECT_TRUE(GaugeShown());
            EXPECT_EQ(enabled, 1);
            EXPECT_TRUE(playedIn);
        }
        // Lets anything still running finish, so that one case cannot disturb the next.
        world.StepSeconds(1.0);
    }
}

TEST_F(HudDevice, AHideCancelsAShowStillWaitingWhileShowsStack) {
    hud->HideShiftcore(false, false, false);
    world.StepSeconds(0.3);
    // The pending show was due at 0.5 seconds and is cancelled at 0.3. A further second passes
    // without the gauge appearing or the enabled event being raised.
    hud->HideShiftcore(true, false, false);
    world.StepSeconds(1.0);
    EXPECT_FALSE(GaugeShown());
    EXPECT_EQ(enabled, 0);
    // Both requests are announced, even though the first one never took effect. The extra
    // parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(hidden, (std::vector<bool>{false, true}));

    hud->HideShiftcore(false, false, false);
    world.StepSeconds(0.2);
    // The two shows fall due at 0.5 and 0.7 seconds. The second neither replaces nor merges with
    // the first, so the enabled event is raised twice.
    hud->HideShiftcore(false, false, false);
    world.StepSeconds(1.0);
    EXPECT_TRUE(GaugeShown());
    EXPECT_EQ(enabled, 2);
}

TEST_F(HudDevice, TheBoosterSelectionAndThePauseContinueBringTheDeviceBack) {
    gauge->gameObject()->SetActive(false);
    // Opening the selection only sets the flag, and a full second brings no gauge. Closing it
    // clears the flag at once and requests the show, which needs its half second.
    UIHUDBoostersController::OnBoosterPopUpShowed.Raise(true);
    world.StepSeconds(1.0);
    EXPECT_TRUE(hud->BoostersFlag);
    EXPECT_FALSE(GaugeShown());
    UIHUDBoostersController::OnBoosterPopUpShowed.Raise(false);
    EXPECT_FALSE(hud->BoostersFlag);
    world.StepSeconds(0.6);
    EXPECT_TRUE(GaugeShown());

    struct Case {
        std::string level;
        bool charged;
        bool shows;
    };
    // Continuing from pause shows the gauge in level 2 while it is uncharged, but not once it is
    // charged, and not in level 1.
    for (const Case& c : {Case{"LVL_0001", false, false}, Case{"LVL_0002", false, true},
                          Case{"LVL_0002", true, false}, Case{"", false, true}}) {
        SCOPED_TRACE(c.level + (c.charged ? " charged" : ""));
        // Neither the level nor the charge is followed by a new Init, so the HUD must read both
        // when the continue event is raised.
        gameplay->LevelIdToInit = c.level;
        gauge->IsCharged = c.charged;
        gauge->gameObject()->SetActive(false);
        UIPauseController::OnPauseContinue.Raise();
        world.StepSeconds(0.6);
        EXPECT_EQ(GaugeShown(), c.shows);
    }

    // A HUD without a gauge never shows the device, and is not harmed by a request.
    hud->ShiftcoreController = nullptr;
    // The earlier shows in this test have already been counted, so the counter restarts before
    // checking that a HUD without a gauge raises no enabled event.
    enabled = 0;
    hud->HideShiftcore(false, true, true);
    world.StepSeconds(0.6);
    EXPECT_EQ(enabled, 0);
    EXPECT_TRUE(hud->AlienContainer->activeSelf());
}

// The packaged HUD every run creates: found by its object's name, under a window root no pop-up
// opens, drawing each of its widgets, its buttons wired.
TEST(PackagedHud, TheTemplateHoldsEveryWidgetUnderARootThatNoPopUpOpens) {
    platform::testing::TestWorld world;
    UIHUDGameplay* hud = HUDInstancer::InstantiateHUD();
    // Assertions that stop the test guard the pointers used further down, where a null would crash
    // the run instead of reporting a failure.
    ASSERT_TRUE(hud);
    platform::GameObject* root = hud->gameObject();
    EXPECT_EQ(platform::GameObject::Find("UI_GameHUD(Clone)"), root);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(root->GetComponent<platform::Canvas>());
    EXPECT_TRUE(root->GetComponent<platform::GraphicRaycaster>());
    auto* windowRoot = root->GetComponent<UIWindowManager>();
    ASSERT_TRUE(windowRoot);
    // The type None keeps a request for a specific pop-up from matching this window.
    EXPECT_EQ(windowRoot->PopUpType, int(VortaPopUpType::None));
    EXPECT_EQ(windowRoot->MainController.Get(), hud);
    ASSERT_TRUE(hud->Animator);
    EXPECT_EQ(hud->Animator->gameObject(), root);
    for (const char* state : {"Open", "Close"}) EXPECT_TRUE(hud->Animator->HasState(0, state));

    ASSERT_TRUE(hud->ScoreboardController);
    EXPECT_TRUE(hud->ScoreboardController->Score && hud->ScoreboardController->Coins);
    ASSERT_TRUE(hud->HitPointsController);
    const std::vector<float>& shares = hud->HitPointsController->HitPointsPerc;
    // The strongest alien's defence 5, the strongest defence item's 4 and a shield's life.
    ASSERT_GE(shares.size(), 10u);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_FLOAT_EQ(shares.back(), 1.f);
    auto* portrait = hud->HitPointsController->GetComponent<UIHUDCharacterPortraitController>();
    ASSERT_TRUE(portrait && portrait->Portrait);
    std::vector<std::string> portraits;
    for (const PortraitData& record : portrait->CharacterPortraits)
        portraits.push_back(record.CharacterId);
    // Comparing whole vectors fixes the order as well as the content, so adding or moving a
    // portrait in the template means updating this list.
    EXPECT_EQ(portraits, (std::vector<std::string>{"Kade", "Crystallor", "Pyrokin", "Quadrox",
                                                   "Dashrex", "Rollosaur", "Thornak", "Buzzmire",
                                                   "Mechlin", "Aquaryx", "Micronis"}));

    ASSERT_TRUE(hud->ShiftcoreController);
    UIHUDShiftcoreController* gauge = hud->ShiftcoreController.Get();
    EXPECT_TRUE(gauge->FillImage && gauge->ThisAnimator && gauge->ChargedEffectController &&
                gauge->CrystalsController);
    ASSERT_TRUE(gauge->TransformOptionsController);
    const auto& options = gauge->TransformOptionsController->TransformOptions;
    ASSERT_EQ(options.size(), 3u);
    for (size_t slot = 0; slot < options.size(); ++slot) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(options[slot]);
        // An option's position must equal its index in the list, so the three options cover slots
        // 0, 1 and 2 in order.
        EXPECT_EQ(size_t(options[slot]->AlienPosition), slot);
        EXPECT_TRUE(options[slot]->Avatar);
        // The option's button is clicked by its name.
        EXPECT_EQ(
            platform::World::Current().FindByName(options[slot]->gameObject()->name(), true).size(),
            1u);
    }
    EXPECT_TRUE(hud->CollectibleItemController && hud->SkillController && hud->AlienContainer);
    ASSERT_TRUE(hud->PanelFade);
    EXPECT_FALSE(hud->PanelFade->enabled());

    // Every widget draws, every picture in a colour of its own, and every button acts.
    for (auto* widget : root->GetComponentsInChildren<UIBaseController>(true)) {
        SCOPED_TRACE(widget->gameObject()->name());
        EXPECT_FALSE(
            widget->gameObject()->GetComponentsInChildren<platform::Graphic>(true).empty());
    }
    // The booster icons wait, transparent, for a booster in use.
    ASSERT_TRUE(hud->BoostersController && hud->BoostersController->BoosterBG);
    UIBoosterController* boosters = hud->BoostersController.Get();
    const std::vector<platform::Graphic*> icons = {boosters->ShieldImage.Get(),
                                                   boosters->ShiftChargeImage.Get(),
                                                   boosters->CoinMagnetImage.Get()};
    for (auto* graphic : root->GetComponentsInChildren<platform::Graphic>(true)) {
        SCOPED_TRACE(graphic->gameObject()->name());
        const bool icon = std::find(icons.begin(), icons.end(), graphic) != icons.end();
        // Comparing with the negation checks both directions: a booster icon must be transparent,
        // and any other graphic must have some opacity.
        EXPECT_EQ(graphic->color().a > 0.f, !icon);
    }
    for (auto* button : root->GetComponentsInChildren<platform::Button>(true)) {
        SCOPED_TRACE(button->gameObject()->name());
        // The count covers persistent listeners, and the test adds none itself, so each button's
        // action has to come with the template.
        EXPECT_GT(button->onClick().GetPersistentEventCount(), 0);
    }
}

}  // namespace
}  // namespace Vorta
