/*
 * Drives the shiftcore gauge through a charge and a transformation and checks its picture,
 * animator triggers, option panels, charge effect, crystals and portrait. The device events are
 * static, so the first tests raise them by hand with no device in the world. The later ones let a
 * hero's device run on short clocks, or load a run and look the gauge up there. Reading the
 * recorded triggers also empties them, so a test reads them once to discard old ones and again to
 * check new ones.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "PlexaRunnerEngine/hero/RunPlayerState.h"
#include "game/aliens/TransformationManager.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerController.h"
#include "game/ui/hud/HudPortrait.h"
#include "game/ui/hud/TriggerRecorder.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "game/ui/hud/UIHUDShiftcoreController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace Vorta::testing {
namespace {

using Device = TransformationManager;
using Triggers = std::set<std::string>;

// The gauge with its option panels, charge effect, two crystals and the portrait, each
// panel and animator recording its triggers.
struct GaugeWidgets {
    // Builds the whole widget tree and connects it before the Init at the end, so nothing is still
    // unset when Init runs.
    explicit GaugeWidgets(platform::testing::TestWorld& world) {
        platform::GameObject* root = world.Create("Shiftcore");
        animator = recorder.Attach(root);
        gauge = root->AddComponent<UIHUDShiftcoreController>();
        gauge->FillImage = world.Create("Fill", root)->AddComponent<platform::Image>();
        gauge->LowChargeSprite = &low;
        gauge->MidChargeSprite = &mid;
        gauge->HighChargeSprite = &high;
        gauge->DischargeSprite = &discharge;

        platform::GameObject* panels = world.Create("Options", root);
        options = panels->AddComponent<UIHUDTransformContainerController>();
        options->BackgroundContainer = recorder.Attach(world.Create("Background", panels));
        options->MidOptionsContainer = recorder.Attach(world.Create("Mid", panels));
        options->AllOptionsContainer = recorder.Attach(world.Create("All", panels));
        options->GlowContainer = recorder.Attach(world.Create("Glow", panels));
        gauge->TransformOptionsController = options;

        // Kade's portrait has the picture named hud_vorta, which is why the tests below expect
        // that name when the hero himself is shown.
        portrait = AddPortrait(world, {"Kade", "Buzzmire", "Quadrox", "Dashrex"});
        platform::GameObject* effectObject = world.Create("Effect", root);
        effect = effectObject->AddComponent<UIHUDShiftcoreChargeEffectController>();
        effect->ThisAnimator = recorder.Attach(effectObject);
        effect->ChargedEffect =
            world.Create("EffectImage", effectObject)->AddComponent<platform::Image>();
        // The same three sprites serve the gauge, the effect and the crystals, so one set of names
        // is enough for all the checks.
        effect->HighChargedSprite = &high;
        effect->MidChargedSprite = &mid;
        effect->LowChargedSprite = &low;
        effect->PortraitController = portrait;
        gauge->ChargedEffectController = effect;

        crystals = world.Create("Crystals", root)->AddComponent<UIHUDShiftcoreCrystalsController>();
        for (const char* name : {"Crystal1", "Crystal2"})
            crystals->Crystals.push_back(
                world.Create(name, crystals->gameObject())->AddComponent<platform::Image>());
        crystals->HighChargedSprite = &high;
        crystals->MidChargedSprite = &mid;
        crystals->LowChargedSprite = &low;
        gauge->CrystalsController = crystals;
        gauge->Init(true);
    }

    std::string FillSprite() const {
        platform::Sprite* sprite = gauge->FillImage->sprite();
        // A missing sprite becomes a readable name, so a failed check prints a difference instead
        // of dereferencing null.
        return sprite ? sprite->name() : "(none)";
    }
    // Which of the background, mid-options, all-options and glow panels are on.
    std::vector<bool> Panels() const {
        // The order of the list below fixes the order of the expected vectors. The panel's own
        // flag is read, so a parent being off does not change the answer.
        std::vector<bool> on;
        for (platform::Animator* panel :
             {options->BackgroundContainer.Get(), options->MidOptionsContainer.Get(),
              options->AllOptionsContainer.Get(), options->GlowContainer.Get()})
            on.push_back(panel->gameObject()->activeSelf());
        return on;
    }

    // The widgets keep the addresses of these sprites, so a GaugeWidgets must stay where it was
    // built and must not be copied or moved.
    platform::Sprite low{"low", "hud", {}};
    platform::Sprite mid{"mid", "hud", {}};
    platform::Sprite high{"high", "hud", {}};
    platform::Sprite discharge{"discharge", "hud", {}};
    TriggerRecorder recorder;
    platform::Animator* animator = nullptr;
    UIHUDShiftcoreController* gauge = nullptr;
    UIHUDTransformContainerController* options = nullptr;
    UIHUDCharacterPortraitController* portrait = nullptr;
    UIHUDShiftcoreChargeEffectController* effect = nullptr;
    UIHUDShiftcoreCrystalsController* crystals = nullptr;
};

class Gauge : public ::testing::Test {
  protected:
    // Has to be declared before hud, because members are built in declaration order and hud's
    // initialiser creates its objects in this world.
    platform::testing::TestWorld world;
    GaugeWidgets hud{world};
};

// The steps build on one another: each starts from the picture, charge and panels that the step
// before it left behind.
TEST_F(Gauge, DeviceEventsSetPictureTriggerChargeAndPanels) {
    struct Step {
        std::string event;
        // A plain function pointer is enough because the lambdas capture nothing; they reach the
        // events through the device's type.
        void (*raise)();
        std::string sprite;
        Triggers triggers;
        bool charged;
        std::vector<bool> panels;  // background, mid, all, glow
    };
    // Only the full charge sets IsCharged, and it lasts through the transformed step until the
    // transformation ends. The full charge also swaps the mid panel for the all-options panel. In
    // the transformed step the panels still count as on, because they are playing out when they
    // are checked.
    const std::vector<Step> steps = {
        {"mid charge",
         [] { Device::OnShiftcoreMidCharged.Raise(); },
         "mid",
         {"mid_charged"},
         false,
         {true, true, false, true}},
        {"high charge before full",
         [] { Device::OnShiftcoreHighCharged.Raise(); },
         "high",
         {},
         false,
         {true, true, false, true}},
        {"full charge",
         [] { Device::OnShiftcoreCharged.Raise(); },
         "high",
         {"out"},
         true,
         {true, false, true, true}},
        {"transformed",
         [] { Device::OnTransformed.Raise(nullptr); },
         "discharge",
         {"in"},
         true,
         {true, false, true, true}},
        {"transformation over",
         [] { Device::OnTransformationEnds.Raise(nullptr); },
         "low",
         {},
         false,
         {false, false, false, false}},
    };
    EXPECT_FALSE(hud.gauge->IsCharged);
    EXPECT_EQ(hud.Panels(), std::vector<bool>(4, false)) << "the run starts with no panel";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.event);
        step.raise();
        world.StepFrames(1);
        EXPECT_EQ(hud.FillSprite(), step.sprite);
        // The record is emptied by this read, so the empty set expected for the high charge is not
        // spoiled by the mid_charged trigger of the step before.
        EXPECT_EQ(TriggerRecorder::Fired(hud.animator), step.triggers);
        EXPECT_EQ(hud.gauge->IsCharged, step.charged);
        EXPECT_EQ(hud.Panels(), step.panels);
        // Transformed panels switch off about a second after they start to go out. Stepping 1.1 s
        // lets that finish before the last step expects four panels off.
        world.StepSeconds(1.1);  // the panels taken out have gone by now
    }
}

TEST_F(Gauge, ASecondChargeChangesNothing) {
    Device::OnShiftcoreCharged.Raise();
    world.StepFrames(1);
    // The result is thrown away on purpose: it clears the triggers of the first charge, so the
    // empty set below speaks for the second one alone.
    TriggerRecorder::Fired(hud.animator);
    // Puts in a picture that a full charge would replace with "high". If it is still there after
    // the second event, the gauge ignored that event.
    hud.gauge->FillImage->SetSprite(&hud.discharge);
    Device::OnShiftcoreCharged.Raise();
    world.StepFrames(1);
    EXPECT_EQ(hud.FillSprite(), "discharge");
    EXPECT_EQ(TriggerRecorder::Fired(hud.animator), Triggers{});
    EXPECT_TRUE(hud.gauge->IsCharged);
}

TEST_F(Gauge, ShownAgainItTakesTheMidChargePictureAndOptionsWhateverTheCharge) {
    Device::OnShiftcoreCharged.Raise();
    platform::GameObject* root = hud.gauge->gameObject();
    // Hiding the root stops the gauge from reacting. Had it heard the next event, the fill would
    // show "discharge" instead of keeping "high" from the full charge.
    root->SetActive(false);
    Device::OnTransformed.Raise(nullptr);
    EXPECT_EQ(hud.FillSprite(), "high") << "a hidden gauge misses the device's events";

    root->SetActive(true);
    // The gauge was fully charged when it was hidden, yet after this event it takes the mid-charge
    // state and does not restore the full one.
    UIHUDGameplay::OnShiftcoreEnabled.Raise();
    world.StepFrames(1);
    EXPECT_EQ(hud.FillSprite(), "mid");
    EXPECT_EQ(TriggerRecorder::Fired(hud.animator), Triggers{"mid_charged"});
    // The all-options panel is still on from the full charge. The mid-charge path adds the
    // background, mid and glow panels without taking it away, so four are on.
    EXPECT_EQ(hud.Panels(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(hud.options->CurrentState, TransformContainerState::MidCharged);
}

TEST_F(Gauge, TheChargeEffectAndCrystalsMarkTheTransformationsPhases) {
    // A hidden crystal is reported as "hidden" before its picture is touched, so a crystal without
    // a picture is not dereferenced. The crystals are read through overrideSprite, the effect
    // below through sprite.
    auto crystalSprites = [&] {
        std::vector<std::string> shown;
        for (const auto& crystal : hud.crystals->Crystals)
            shown.push_back(crystal->gameObject()->activeSelf() ? crystal->overrideSprite()->name()
                                                                : "hidden");
        return shown;
    };
    auto effectSprite = [&] { return hud.effect->ChargedEffect->sprite()->name(); };
    // Starts from an alien's portrait, so that the return to the hero at the end shows up as a
    // change.
    hud.portrait->ShowPortrait("Dashrex");

    Device::OnTransformed.Raise(nullptr);
    world.StepFrames(1);
    EXPECT_EQ(TriggerRecorder::Fired(hud.effect->ThisAnimator.Get()), Triggers{"in"});
    EXPECT_EQ(effectSprite(), "high");
    EXPECT_EQ(crystalSprites(), (std::vector<std::string>{"high", "high"}));

    // No frame is stepped after this event or the next, so both pictures have to change while the
    // event is being raised.
    Device::OnTransformationMidTime.Raise();
    EXPECT_EQ(effectSprite(), "mid");
    EXPECT_EQ(crystalSprites(), (std::vector<std::string>{"mid", "mid"}));
    Device::OnTransformationEnding.Raise();
    EXPECT_EQ(effectSprite(), "low");
    EXPECT_EQ(crystalSprites(), (std::vector<std::string>{"low", "low"}));

    // Checked just before the end event, which ties the change of portrait to that event and not
    // to an earlier phase.
    EXPECT_EQ(Shown(hud.portrait), "hud_dashrex");
    Device::OnTransformationEnds.Raise(nullptr);
    world.StepFrames(1);
    EXPECT_EQ(TriggerRecorder::Fired(hud.effect->ThisAnimator.Get()), Triggers{"out"});
    EXPECT_EQ(crystalSprites(), (std::vector<std::string>{"hidden", "hidden"}));
    EXPECT_EQ(Shown(hud.portrait), "hud_vorta") << "the hero is back";

    hud.effect->HideChargedEffect();
    EXPECT_FALSE(hud.effect->ThisAnimator->enabled());
    EXPECT_FALSE(hud.effect->ChargedEffect->gameObject()->activeSelf());
}

// The gauge over the hero's own device, charging and transforming on its clocks.
class GaugeOnTheHero : public ::testing::Test {
  protected:
    // The order matters: the run has its level before the hero is spawned, and the device has its
    // team and clocks before the widgets are built and initialised over it.
    GaugeOnTheHero() {
        // Called only for its effect; the returned manager is not needed here.
        VortaGameManager::Instance();
        run = track.world.Create("Run")->AddComponent<VortaGameplayGameMode>();
        run->LevelIdToInit = "LVL_0007";
        track.SpawnHero();
        device = track.hero->TransformationManager.Get();
        // The order is the selection order, left, centre, right, so a request for the right
        // position means Dashrex.
        device->CharactersTeam = {"Buzzmire", "Quadrox", "Dashrex"};
        device->RechargeTime = 4.f;
        device->TransformationTime = device->CurrentTransformationTime = 8.f;
        // A fraction of the recharge, not a percentage: 0.5 of 4 s puts the mid charge at 2 s.
        device->MidRechargePercentage = 0.5f;
        device->LowChargeTime = 2.4f;
        device->MidChargeTime = 4.f;
        // Switched on after the clocks are set. From here the stepped seconds count towards the
        // recharge.
        device->IsEnable = true;
        hud.emplace(track.world);
    }
    float Fill() const { return hud->gauge->FillImage->fillAmount(); }

    HeroTrack track;
    VortaGameplayGameMode* run = nullptr;
    Device* device = nullptr;
    // Optional because the widgets must be built after the device has been set up in the
    // constructor's body; a plain member would be built before it.
    std::optional<GaugeWidgets> hud;
};

// The times follow the clocks of the fixture. After 2 s of the 4 s recharge the fill is 0.5, and
// at 4.1 s the gauge is charged. After 4 s of the 8 s transformation it is 0.5 again, and at 8.1 s
// the next recharge has begun, with a fill near 0.1 / 4 = 0.025.
TEST_F(GaugeOnTheHero, FillRisesOverTheRechargeStaysFullAndFallsOverTheTransformation) {
    // The widgets were never given the device, so the gauge must have found it itself. The test
    // stops here otherwise, since the fill would follow nothing.
    ASSERT_EQ(hud->gauge->TransformationManager.Get(), device);
    track.world.StepSeconds(2.0);
    // The tolerance of 0.05 allows 0.2 s of drift on the 4 s recharge, and 0.4 s on the 8 s
    // transformation further down.
    EXPECT_NEAR(Fill(), 0.5f, 0.05f);
    track.world.StepSeconds(2.1);
    EXPECT_TRUE(hud->gauge->IsCharged);
    EXPECT_FLOAT_EQ(Fill(), 1.f);
    track.world.StepSeconds(3.0);
    EXPECT_FLOAT_EQ(Fill(), 1.f) << "charged, it waits for a transformation";

    device->TransformIntoAlien(Device::AlienSelectionPosition::Right, false);
    track.world.StepSeconds(4.0);
    EXPECT_NEAR(Fill(), 0.5f, 0.05f);
    track.world.StepSeconds(4.1);
    EXPECT_FALSE(device->IsTransfromed);
    EXPECT_FALSE(hud->gauge->IsCharged);
    EXPECT_LT(Fill(), 0.05f) << "recharging from empty";
}

TEST_F(GaugeOnTheHero, RandomTransformationIsRefusedOnTeachingLevelsWhileDyingAndBelowMidCharge) {
    device->IsEnable = false;  // the charge stays where each case puts it
    struct Case {
        std::string level;
        float recharged;  // seconds of the 4 s recharge
        bool dying;
        bool transforms;
    };
    // The listed teaching levels refuse even at full charge. On LVL_0007 the limit is 0.5 of 4 s,
    // so 1.9 s is refused and exactly 2 s is accepted, while a dying hero is refused at full
    // charge.
    const std::vector<Case> cases = {
        {"LVL_0002", 4.f, false, false},  {"LVL_0003", 4.f, false, false},
        {"LVL_0004", 4.f, false, false},  {"LVL_0005", 4.f, false, false},
        {"LVL_0010", 4.f, false, false},  {"LVL_0015", 4.f, false, false},
        {"LVL_0007", 1.9f, false, false}, {"LVL_0007", 4.f, true, false},
        {"LVL_0007", 2.f, false, true},   {"", 4.f, false, true},
    };
    auto* die = track.world.Create("Die")->AddComponent<PlexaRunnerEngine::RunPlayerState>();
    die->Id = PlexaRunnerEngine::PlayerStateEnum::Die;
    track.world.StepFrames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level + " at " + std::to_string(c.recharged) + (c.dying ? " dying" : ""));
        run->LevelIdToInit = c.level;
        device->CurrentRechargeTime = c.recharged;
        // Back to the hero's portrait, so an alien left over from an earlier case cannot pass for
        // a change, and a refused case can expect hud_vorta.
        hud->portrait->ShowPortrait("Kade");
        // The state goes to the front and is erased from the front after the request, so nothing
        // else may be put before it in between.
        if (c.dying) track.hero->ActiveStates.insert(track.hero->ActiveStates.begin(), die);
        std::string shownWhenAsked;
        // Notes the portrait at the moment the transformation starts, which a check after the call
        // could not tell. The handler refers to variables of this pass of the loop, so it must be
        // unsubscribed before the pass ends, including the passes that leave early.
        const int token = Device::OnTransformationStart.Subscribe(
            [&](PlexaRunnerEngine::GameCharacter*) { shownWhenAsked = Shown(hud->portrait); });

        hud->effect->RandomTransformation();
        Device::OnTransformationStart.Unsubscribe(token);
        if (c.dying) track.hero->ActiveStates.erase(track.hero->ActiveStates.begin());

        EXPECT_EQ(device->IsTransfromed, c.transforms);
        if (!c.transforms) {
            EXPECT_EQ(Shown(hud->portrait), "hud_vorta");
            continue;
        }
        // The alien is drawn at random, so the expected picture is built from the character the
        // hero has become: Dashrex gives hud_dashrex.
        EXPECT_EQ(shownWhenAsked, "hud_" + Lower(track.hero->CurrentCharacter->Id))
            << "the portrait changes before the request";
        // Ended by hand, so that the next case starts with a hero who is not transformed.
        device->TransformationTimeEnds();
        track.world.StepFrames(1);
    }
}

TEST(GaugeInARun, FollowsTheHerosDeviceFromTheRunsStart) {
    platform::testing::TestWorld world;
    // Stored before the scene loads, so that it is already there when the game starts up.
    StoreReturningPlayer();
    platform::SceneManager::LoadScene(2);
    world.StepSeconds(6.0);
    VortaGameManager* game = VortaGameManager::Instance();
    game->GoToLevel("LVL_0007");
    world.StepSeconds(8.0);
    // Stops the test if the run was not reached, since the lookups below depend on it.
    ASSERT_EQ(game->CurrentGameMode()->GameModeType, 3);
    auto* gauge = platform::World::Current().FindObjectOfType<UIHUDShiftcoreController>(true);
    ASSERT_NE(gauge, nullptr);
    Device* device = game->TransformationManager();
    ASSERT_NE(device, nullptr);
    // Nothing is connected by hand in this test: both the link to the device and the
    // initialisation must come from the game's own start.
    EXPECT_EQ(gauge->TransformationManager.Get(), device);
    EXPECT_TRUE(gauge->IsInitialized());
}

}  // namespace
}  // namespace Vorta::testing
