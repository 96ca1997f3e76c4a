/*
 * Exercises the objects a hero meets on the track: coins, boxes, holes, rocks, triggers and gates.
 * The base fixture puts a hero on a HeroTrack next to a gameplay mode, a score manager and a
 * pop-up manager that records requests. A test then places an object and either calls its action
 * directly or steps the world until the hero runs into it, and reads the outcome from those
 * managers and recorders. Two derived fixtures build on this, one with the packaged objects and
 * one with a gate and a form that counts its moves. Several events are static and shared between
 * tests, so a test that subscribes must unsubscribe before what its handler captured is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/hero/CameraShake.h"
#include "PlexaRunnerEngine/hero/CollisionReceiverType.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/hero/PlayerStatesFactory.h"
#include "PlexaRunnerEngine/track/CollectibleType.h"
#include "PlexaRunnerEngine/track/HoleTriggerModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/aliens/TransformationManager.h"
#include "game/aliens/VortaGameCharacter.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaDiePlayerState.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/services/VortaSoundManager.h"
#include "game/track/AlternativePathActivatorTrigger.h"
#include "game/track/BackToKadeTriggerModuleObject.h"
#include "game/track/BlockInputTriggerModuleObject.h"
#include "game/track/ChangeCameraPositionTriggerModuleObject.h"
#include "game/track/ChangeLevelMusicTriggerModuleObject.h"
#include "game/track/GameChest.h"
#include "game/track/GateModuleObject.h"
#include "game/track/HudRecorder.h"
#include "game/track/LaunchParticleTriggerModuleObject.h"
#include "game/track/LevelFinishedTriggerModuleObject.h"
#include "game/track/MechlinPreviousGateTrigger.h"
#include "game/track/MovePlayerToPositionTriggerModuleObject.h"
#include "game/track/StartToRunTriggerModuleObject.h"
#include "game/track/VortaCoin.h"
#include "game/track/VortaDestructibleBoxController.h"
#include "game/track/VortaFallingRockControllerModuleObject.h"
#include "game/track/VortaFollowTarget.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/hud/UI_ContinueGameController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace Vorta::testing {
namespace {

// A pop-up manager that remembers what was asked of it.
class PopUpRecorder : public VortaPopUpManager {
    PLATFORM_TYPE(PopUpRecorder, VortaPopUpManager)

  public:
    // Opens nothing and hands back null; the pair keeps the order of the arguments, so {13, false}
    // is pop-up 13 without dismissing the previous one.
    PlexaRunnerEngine::UIManager* Show(int popUpId, bool dismissPrevious) override {
        shown.emplace_back(popUpId, dismissPrevious);
        return nullptr;
    }
    std::vector<std::pair<int, bool>> shown;
};

// An alien form that counts its moves through gates.
class GateMover : public VortaGameCharacter {
    PLATFORM_TYPE(GateMover, VortaGameCharacter)

  public:
    void CollisionWithGate(GateModuleObject* /*gate*/) override { ++moves; }
    int moves = 0;
};

// A hero state that does nothing and stays until it is changed.
class PlainState : public PlexaRunnerEngine::PlayerState {
    PLATFORM_TYPE(PlainState, PlexaRunnerEngine::PlayerState)

  public:
    // Empty, so a jump or roll gesture cannot take the hero out of this state.
    void OnJump() override {}
    void OnRoll() override {}
};

}  // namespace
}  // namespace Vorta::testing

// The registered name is what a template's "type" entry refers to; the machine gate test below
// builds its states from JSON under this name.
PLATFORM_REGISTER(Vorta::testing::PlainState, "Tests.PlainState") {}
PLATFORM_REGISTER(Vorta::testing::PopUpRecorder, "Tests.PopUpRecorder") {}
PLATFORM_REGISTER(Vorta::testing::GateMover, "Tests.GateMover") {}

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::CollisionReceiverType;
using S = VortaPlayerStateEnum;

// The hero on a test track inside a gameplay mode with its score manager, so that the
// track objects reach the run's managers through the registry.
class TrackObjects : public ::testing::Test {
  protected:
    // The hero comes last, when the Die state, the score manager, the gameplay mode and the pop-up
    // manager already exist.
    TrackObjects() {
        track.AddStateTemplate(S::Die);
        platform::GameObject* run = track.world.Create("Gameplay");
        score = run->AddComponent<PlexaRunnerEngine::ScoreManager>();
        score->Init(true);
        gameplay = run->AddComponent<Vorta::VortaGameplayGameMode>();
        gameplay->ScoreManager = score;
        popUps = track.world.Create("PopUps")->AddComponent<PopUpRecorder>();
        track.SpawnHero();
    }
    // This body runs before the members are destroyed, so the objects are switched off while the
    // track's world is still there. The score manager shares its object with the gameplay mode,
    // which goes off with it.
    ~TrackObjects() override {
        score->gameObject()->SetActive(false);
        track.hero->gameObject()->SetActive(false);
    }

    // A receiver of `kind` across the centre lane at depth z.
    template <class T>
    T* Place(float z, CollisionReceiverType kind, platform::Vector3 size = {2.f, 2.f, 0.5f}) {
        // Position and collider are set before the receiver is added, so a receiver that reads
        // them as it starts finds them. Its kind is set afterwards and is not known to it at that
        // moment. With the default size the box reaches 0.25 to either side of z.
        platform::GameObject* object = track.world.Create("TrackObject");
        object->transform()->SetPosition({7.5f, 1.f, z});
        object->AddComponent<platform::BoxCollider>()->SetSize(size);
        auto* receiver = object->AddComponent<T>();
        receiver->CollisionReceiverType = int(kind);
        return receiver;
    }

    // The run's HUD, its fade panel off.
    HudRecorder* Hud() {
        // The HUD is hung on the gameplay mode, which is where the track objects find it, so a
        // test that needs one calls this before it launches a trigger.
        auto* hud = track.world.Create("HUD")->AddComponent<HudRecorder>();
        hud->PanelFade =
            track.world.Create("Fade", hud->gameObject())->AddComponent<platform::Image>();
        hud->PanelFade->SetEnabled(false);
        gameplay->UIHUDGameplay = hud;
        return hud;
    }

    // The pointers below refer to objects in this track's world and own nothing.
    HeroTrack track;
    PlexaRunnerEngine::ScoreManager* score = nullptr;
    Vorta::VortaGameplayGameMode* gameplay = nullptr;
    PopUpRecorder* popUps = nullptr;
};

TEST_F(TrackObjects, ACoinInTheHerosWayIsCountedAndGone) {
    int announced = 0;
    // The event is static and the handler refers to a local, so it has to be unsubscribed before
    // the test returns.
    const int token = VortaCoin::OnCoinCollected.Subscribe([&] { ++announced; });
    track.hero->ChangeState(S::Run);
    // A Ref and not a plain pointer, because it turns false once the coin is destroyed, which is
    // what the test asks.
    platform::Ref<VortaCoin> coin =
        Place<VortaCoin>(8.f, CollisionReceiverType::Collectible, {1.f, 1.f, 1.f});
    coin->CollectibleType = int(PlexaRunnerEngine::CollectibleType::Coin);
    track.world.StepSeconds(1.5);
    VortaCoin::OnCoinCollected.Unsubscribe(token);
    EXPECT_FALSE(coin);
    EXPECT_FLOAT_EQ(score->Coins(), 1.f);
    EXPECT_EQ(announced, 1);
}

TEST_F(TrackObjects, CoinsInARowStartTurnedByTheirDepth) {
    struct Case {
        float z;
        float yaw;
    };
    // Ten degrees per unit of depth, wrapped at a full turn: z 4 gives 40, z 40 gives 400 and so
    // 40 again, z 37 gives 370 and so 10.
    for (const Case& c : {Case{0.f, 0.f}, Case{4.f, 40.f}, Case{40.f, 40.f}, Case{37.f, 10.f}}) {
        platform::GameObject* object = track.world.Create("Coin");
        // The coin takes its turn from its depth as it is added, so it has to be in position
        // first.
        object->transform()->SetPosition({4.5f, 1.f, c.z});
        object->AddComponent<VortaCoin>();
        EXPECT_NEAR(object->transform()->eulerAngles().y, c.yaw, 1e-3f) << "z " << c.z;
    }
}

TEST_F(TrackObjects, AMagnetisedCoinFliesToItsTargetWithAGrowingStep) {
    platform::GameObject* object = track.world.Create("Coin");
    object->transform()->SetPosition({4.5f, 1.f, 100.f});
    auto* coin = object->AddComponent<VortaCoin>();
    // Without a target the call has no effect, and the coin is not marked as magnetised.
    coin->MoveToPosition(nullptr);
    EXPECT_FALSE(coin->CoinMagnetAffected);
    platform::GameObject* target = track.world.Create("Target");
    target->transform()->SetPosition({4.5f, 1.f, 200.f});
    coin->MoveToPosition(target->transform());
    track.world.StepFrames(2);
    // The step grows by MoveSpeed x frame time each frame, so two frames cover 1.5 times
    // the second step, and it is not scaled by the frame time again.
    const float step = coin->Speed;
    // With a frame time of 0.02 the steps are 0.2 and 0.4: Speed ends at 0.4 and the coin has
    // moved 0.6, which is 1.5 times 0.4. The target is 100 away, so arrival does not cut a step
    // short.
    EXPECT_NEAR(step, 2.f * 10.f * platform::Time::deltaTime(), 1e-4f);
    EXPECT_NEAR(object->transform()->position().z, 100.f + 1.5f * step, 1e-4f);
}

TEST_F(TrackObjects, ABoxPaysItsTenCoinsOnceHoweverOftenItIsHit) {
    platform::GameObject* template_ = track.world.Create("SpilledCoin");
    template_->AddComponent<VortaCoin>();
    // The template is switched off so that it is not itself a coin in play, as the spilled ones
    // are looked up by type below.
    template_->SetActive(false);
    auto* box = track.AddEnemy<VortaDestructibleBoxController>("Box", {7.5f, 0.f, 60.f});
    box->Coin = template_;
    platform::Ref<platform::GameObject> boxObject = box->gameObject();
    // Two hits in the same frame, one with each value of the flag, must pay once. The box is still
    // there at that point, with its collider already off.
    box->GetHurt(1, true);
    box->GetHurt(1, false);
    EXPECT_FLOAT_EQ(score->Coins(), 10.f);
    EXPECT_FALSE(boxObject->GetComponent<platform::BoxCollider>()->enabled());
    track.world.StepSeconds(0.1);
    // A third hit while the broken box waits to be removed; it must neither pay again nor keep the
    // box alive.
    box->GetHurt(1, true);
    track.world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(score->Coins(), 10.f);
    EXPECT_FALSE(boxObject);
    // Only the spills due before the box went happened, and they fly to the hero.
    const auto spilled = platform::World::Current().FindObjectsOfType<VortaCoin>();
    // The ten coins are paid into the score at once, whereas the visible ones come out over time
    // and stop when the box is removed. How many make it depends on where the frames fall, hence a
    // range.
    ASSERT_GE(spilled.size(), 2u);
    ASSERT_LE(spilled.size(), 3u);
    for (VortaCoin* coin : spilled) {
        EXPECT_TRUE(coin->CoinMagnetAffected);
        EXPECT_EQ(coin->Targetposition.Get(), track.hero->transform());
    }
}

TEST_F(TrackObjects, ABoxSwitchedOffByTheHerosDeathIsSolidAgainAfterAContinue) {
    auto* box = track.AddEnemy<VortaDestructibleBoxController>("Box", {7.5f, 0.f, 60.f});
    auto* collider = box->GetComponent<platform::BoxCollider>();
    // Stands in for the hero's death, which switches the box off without breaking it.
    collider->SetEnabled(false);
    // A box already broken and removed is gone from the continue too.
    auto* broken = track.AddEnemy<VortaDestructibleBoxController>("Broken", {7.5f, 0.f, 70.f});
    // This box is destroyed before the event is raised, so a subscription it had left behind would
    // be called on an object that is gone.
    broken->GetHurt(1, true);
    track.world.StepSeconds(0.3);
    UI_ContinueGameController::OnContinueGame.Raise();
    EXPECT_TRUE(collider->enabled());
}

TEST_F(TrackObjects, TheHeroDiesInAHole) {
    track.hero->ChangeState(S::Run);
    // As a trigger the box reports the hero without stopping him.
    Place<PlexaRunnerEngine::HoleTriggerModuleObject>(8.f, CollisionReceiverType::Trigger)
        ->Collider->SetIsTrigger(true);
    track.world.StepSeconds(1.5);
    EXPECT_EQ(track.CurrentId(), S::Die);
}

// Levels 1 to 5 and 15 start without boosters; from level 3 on they show the device and the
// team at the start, levels 1 and 2 leave that to their own scripts.
TEST_F(TrackObjects, TheStartOpensTheHudAndOffersBoostersOrTheDevice) {
    // The two flags are the expected outcome. Boosters and device exclude each other, and for
    // LVL_0001 and LVL_0002 neither is expected.
    struct Case {
        std::string level;
        bool boosters;
        bool device;
    };
    HudRecorder* hud = Hud();
    for (const Case& c : {Case{"", false, true}, Case{"LVL_0001", false, false},
                          Case{"LVL_0002", false, false}, Case{"LVL_0003", false, true},
                          Case{"LVL_0005", false, true}, Case{"LVL_0015", false, true},
                          Case{"LVL_0006", true, false}, Case{"LVL_0016", true, false}}) {
        SCOPED_TRACE(c.level);
        // The recorders collect across cases, and the HUD would still be open from the previous
        // one, so all three are reset before the trigger is launched.
        popUps->shown.clear();
        hud->calls.clear();
        hud->gameObject()->SetActive(false);
        gameplay->LevelIdToInit = c.level;
        // The hero is put into another state first, so that finding him in Run shows the trigger's
        // work.
        track.hero->ChangeState(S::Die);
        Place<StartToRunTriggerModuleObject>(0.f, CollisionReceiverType::Trigger)->LaunchTrigger();
        EXPECT_EQ(track.CurrentId(), S::Run);
        const std::vector<std::pair<int, bool>> boosterSelection{{13, false}};
        EXPECT_EQ(popUps->shown, c.boosters ? boosterSelection : decltype(boosterSelection){});
        const std::vector<std::vector<bool>> device{{false, true, false}};
        EXPECT_EQ(hud->calls, c.device ? device : decltype(device){});
        // Brackets the delay of half a second: still closed at 0.4, open at 0.6.
        track.world.StepSeconds(0.4);
        EXPECT_FALSE(hud->gameObject()->activeSelf());
        track.world.StepSeconds(0.2);
        EXPECT_TRUE(hud->gameObject()->activeSelf()) << "the HUD opens half a second later";
    }
}

TEST_F(TrackObjects, TouchingABlockInputObjectSwitchesGesturesOnEveryLevel) {
    gameplay->LevelIdToInit = "LVL_0010";
    track.hero->ChangeState(S::Run);
    // InputsEnabled keeps its default here, which switches gestures off; the second object below
    // sets it and switches them on again.
    auto* block = Place<BlockInputTriggerModuleObject>(8.f, CollisionReceiverType::Trigger);
    track.world.StepSeconds(1.5);
    EXPECT_FALSE(track.hero->Data.ListenEvents);
    // The collider goes off on contact, so the hero is not held up: he is still running and past z
    // 9, beyond a box that ends at 8.25.
    EXPECT_FALSE(block->GetComponent<platform::BoxCollider>()->enabled());
    EXPECT_EQ(track.CurrentId(), S::Run);
    EXPECT_GT(track.HeroPosition().z, 9.f);

    // Placed well ahead of the hero, so that he runs into it during the next stretch of time.
    auto* restore = Place<BlockInputTriggerModuleObject>(30.f, CollisionReceiverType::Trigger);
    restore->InputsEnabled = true;
    restore->ReturnInput = true;
    track.world.StepSeconds(2.5);
    EXPECT_TRUE(track.hero->Data.ListenEvents);
    EXPECT_TRUE(track.hero->RestoreInputsWhenUnpaused);
}

TEST_F(TrackObjects, PassingABlockInputTriggerActsOnlyOnTheFirstTwoLevels) {
    for (const auto& [level, acts] : std::vector<std::pair<std::string, bool>>{
             {"LVL_0001", true}, {"LVL_0002", true}, {"LVL_0003", false}, {"LVL_0010", false}}) {
        // Gestures are given back before each level, otherwise a block from the previous round
        // would pass for one in this round.
        track.hero->RestoreListenEvent();
        gameplay->LevelIdToInit = level;
        // Launched directly, without contact. That path depends on the level, while touching the
        // object, as in the test before, works on level 10 too.
        Place<BlockInputTriggerModuleObject>(0.f, CollisionReceiverType::Trigger)->LaunchTrigger();
        EXPECT_EQ(track.hero->Data.ListenEvents, !acts) << level;
    }
}

TEST_F(TrackObjects, TheFinishStopsTheCamera) {
    Place<LevelFinishedTriggerModuleObject>(0.f, CollisionReceiverType::Trigger)->LaunchTrigger();
    EXPECT_FALSE(track.camera->enabled());
}

TEST_F(TrackObjects, ACameraTriggerWorksOutItsFieldOfViewOnceAndHoldsTheHeight) {
    platform::GameObject* cameraObject = track.camera->gameObject();
    // The camera object's own component is switched off, which leaves the added follow component
    // alone in charge.
    track.camera->SetEnabled(false);
    auto* follow = cameraObject->AddComponent<VortaFollowTarget>();
    follow->FOV = 0.f;
    auto* trigger = Place<ChangeCameraPositionTriggerModuleObject>(
        0.f, CollisionReceiverType::Trigger, {9.f, 4.f, 1.f});
    trigger->CanJump = false;
    // The hold height comes from this offset of 2, the trigger's y of 1 and its box height of 4: 2
    // + 2.5 = 4.5.
    trigger->TriggerYOffset = 2.f;
    trigger->CameraOffset = {0.f, 5.f, -9.f};
    trigger->LaunchTrigger();
    EXPECT_FLOAT_EQ(trigger->FOV, 60.f);
    EXPECT_FLOAT_EQ(follow->FOV, 60.f);
    EXPECT_FALSE(follow->MoveCamera);
    EXPECT_TRUE(follow->CancelLerp);
    // 2 + (1 + 4) x 0.5.
    EXPECT_FLOAT_EQ(follow->HoldCamera, 4.5f);
    EXPECT_EQ(follow->Offset, (platform::Vector3{0.f, 5.f, -9.f}));

    // The trigger keeps the value from its first launch: after the follow component is changed to
    // 45, the second launch puts 60 back and does not take over the 45.
    follow->FOV = 45.f;
    trigger->LaunchTrigger();
    EXPECT_FLOAT_EQ(follow->FOV, 60.f);

    // Resetting still applies the hold of its CanJump first.
    auto* reset =
        Place<ChangeCameraPositionTriggerModuleObject>(0.f, CollisionReceiverType::Trigger);
    reset->ResetDefaults = true;
    // Defaults that differ from what the first trigger left behind, so a reset that did nothing
    // would be noticed.
    follow->DefaultOffset = {0.f, 3.5f, -7.f};
    follow->DefaultFOV = 50.f;
    reset->LaunchTrigger();
    EXPECT_TRUE(follow->MoveCamera);
    EXPECT_FALSE(follow->CancelLerp);
    EXPECT_EQ(follow->Offset, follow->DefaultOffset);
    EXPECT_FLOAT_EQ(follow->FOV, 50.f);
    EXPECT_FLOAT_EQ(follow->RotationFactor, 3.f);
}

TEST_F(TrackObjects, AHeldCameraFollowsAlongTheTrackButNotUpAndNeverAboveItsCeiling) {
    platform::GameObject* cameraObject = track.camera->gameObject();
    track.camera->SetEnabled(false);
    auto* follow = cameraObject->AddComponent<VortaFollowTarget>();
    follow->Target = track.hero->gameObject();
    follow->Offset = {0.f, 3.f, -7.f};
    follow->FollowSpeed = 10.f;
    // Following is switched off with a hold at height 2. The hero then goes to y 12 and z 50,
    // where a free camera would head for y 15; this one stays at 2 and still moves on to z 43,
    // which is 50 - 7.
    follow->OnMoveCamera(false, 2.f);
    track.hero->transform()->SetPosition({7.5f, 12.f, 50.f});
    // Switched off so that he neither falls nor runs on; the camera needs him as a fixed point
    // while it settles.
    track.hero->gameObject()->SetActive(false);
    track.world.StepSeconds(3.0);
    const platform::Vector3 held = cameraObject->transform()->position();
    EXPECT_NEAR(held.y, 2.f, 0.01f);
    EXPECT_NEAR(held.z, 43.f, 0.01f);

    // Following is on again. The hero at y 40 with an offset of 3 makes 43 the height the follow
    // step aims for.
    follow->OnMoveCamera(true, 0.f);
    track.hero->transform()->SetPosition({7.5f, 40.f, 50.f});
    track.world.StepSeconds(3.0);
    // Each frame the follow step eases towards 43 and the ceiling back towards 20: the camera
    // settles near 29.9 where a plain follow would reach 43.
    EXPECT_NEAR(cameraObject->transform()->position().y, 29.9f, 0.5f);
}

TEST_F(TrackObjects, TheUndergroundTriggerBringsTheHeroOutAtItsEndBehindAShortFade) {
    HudRecorder* hud = Hud();
    const platform::Vector3 exit{7.5f, HeroTrack::kStandingY, 150.f};
    platform::GameObject* point = track.world.Create("Exit");
    // The trigger has no reference to the exit; it finds it by this tag.
    point->SetTag("EndUnderground");
    point->transform()->SetPosition(exit);
    Place<MovePlayerToPositionTriggerModuleObject>(0.f, CollisionReceiverType::Trigger)
        ->LaunchTrigger();
    // Brackets the move at one second: at 0.95 the hero is still on his old stretch and the fade
    // is off, at 1.05 he is at the exit with the fade on.
    track.world.StepSeconds(0.95);
    EXPECT_LT(track.HeroPosition().z, 100.f);
    EXPECT_FALSE(hud->PanelFade->enabled());
    track.world.StepSeconds(0.1);
    EXPECT_NEAR(track.HeroPosition().x, exit.x, 1e-4f);
    // The looser tolerance in z leaves room for the hero running on as soon as he arrives; x has
    // to match closely.
    EXPECT_NEAR(track.HeroPosition().z, exit.z, 1.f);
    EXPECT_EQ(track.CurrentId(), S::Run);
    EXPECT_TRUE(hud->PanelFade->enabled());
    // The fade stays on briefly after the move and is off again by 1.45 seconds.
    track.world.StepSeconds(0.4);
    EXPECT_FALSE(hud->PanelFade->enabled());
}

TEST_F(TrackObjects, TheBackToHumanTriggerCutsTheAlienFormShortAndMayShowTheDevice) {
    HudRecorder* hud = Hud();
    TransformationManager* device = track.hero->TransformationManager.Get();
    ASSERT_TRUE(device);
    for (bool show : {false, true}) {
        SCOPED_TRACE(show);
        hud->calls.clear();
        // Set anew in both rounds, because the first one has already cut it to 0.1. The cut must
        // happen whether or not the device is shown.
        device->CurrentTransformationTime = 5.f;
        auto* trigger = Place<BackToKadeTriggerModuleObject>(0.f, CollisionReceiverType::Trigger);
        trigger->showShiftcore = show;
        trigger->LaunchTrigger();
        EXPECT_FLOAT_EQ(device->CurrentTransformationTime, 0.1f);
        const std::vector<std::vector<bool>> shown{{false, false, false}};
        EXPECT_EQ(hud->calls, show ? shown : decltype(shown){});
    }
}

TEST_F(TrackObjects, AParticleTriggerGoesAfterItsTimeOnlyWhenItDestroysItself) {
    for (bool autoDestroy : {true, false}) {
        auto* trigger =
            Place<LaunchParticleTriggerModuleObject>(0.f, CollisionReceiverType::Trigger);
        // The effect is a child of the trigger, so it goes when the trigger's object goes.
        auto* particle = track.world.Create("Effect", trigger->gameObject())
                             ->AddComponent<platform::ParticleSystem>();
        trigger->Particle = particle;
        trigger->AutoDestroy = autoDestroy;
        trigger->ParticleTime = 0.5f;
        platform::Ref<platform::GameObject> object = trigger->gameObject();
        trigger->LaunchTrigger();
        EXPECT_TRUE(particle->isPlaying());
        // Just past the particle time of 0.5. The trigger that does not destroy itself must still
        // exist then.
        track.world.StepSeconds(0.6);
        EXPECT_EQ(bool(object), !autoDestroy) << autoDestroy;
    }
}

TEST_F(TrackObjects, AThrownBoxTravelsToItsDepthAndBreaksThere) {
    auto* box = track.AddEnemy<VortaDestructibleBoxController>("Box", {7.5f, 0.f, 60.f});
    platform::GameObject* detector = track.world.Create("Detector", box->gameObject());
    detector->SetActive(false);
    box->EnviromentDetector = detector;
    box->GoBackSpeed = 20.f;
    platform::Ref<platform::GameObject> boxObject = box->gameObject();
    // Only the depth of the target counts: from z 60 to 80 the distance is 20, although x differs
    // by 7.5 and a straight line would measure about 21.4.
    box->ThrowObject({0.f, 0.f, 80.f});
    EXPECT_FLOAT_EQ(box->TotalDistance, 20.f);
    EXPECT_TRUE(detector->activeSelf());
    EXPECT_FALSE(boxObject->GetComponent<platform::BoxCollider>()->enabled());
    // At speed 20 the flight takes one second, so after half of it the box is near z 70 and has
    // paid nothing. By 1.1 seconds it has broken and paid, and it is removed a little later.
    track.world.StepSeconds(0.5);
    EXPECT_TRUE(box->GoBack);
    EXPECT_NEAR(boxObject->transform()->position().z, 70.f, 0.6f);
    EXPECT_FLOAT_EQ(score->Coins(), 0.f);
    track.world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(score->Coins(), 10.f);
    track.world.StepSeconds(0.3);
    EXPECT_FALSE(boxObject);
}

TEST_F(TrackObjects, ARockFallsOnceTheHeroIsNearOrAlreadyPast) {
    struct Case {
        float z;
        bool falls;
    };
    // Depths ahead of the hero; he runs on a little during the frame.
    for (const Case& c : {Case{30.f, true}, Case{-20.f, true}, Case{45.f, false}}) {
        platform::GameObject* object = track.world.Create("Rock");
        object->transform()->SetPosition({4.5f, 0.f, track.HeroPosition().z + c.z});
        auto* rock = object->AddComponent<VortaFallingRockControllerModuleObject>();
        track.world.StepFrames(1);
        EXPECT_EQ(rock->IsFalling, c.falls) << c.z;
    }
}

TEST_F(TrackObjects, ALandingRockShakesTheCameraForAMomentAndPutsItBack) {
    platform::GameObject* cameraObject = track.camera->gameObject();
    track.camera->SetEnabled(false);
    // The packaged camera carries its shake, switched off until something jolts it.
    auto* shake = cameraObject->GetComponent<PlexaRunnerEngine::CameraShake>();
    ASSERT_TRUE(shake);
    EXPECT_FALSE(shake->enabled());
    // The camera's own component is off, so after the shake the position can be compared exactly
    // with this one.
    const platform::Vector3 rest = cameraObject->transform()->localPosition();
    platform::GameObject* object = track.world.Create("Rock");
    object->transform()->SetPosition({4.5f, 0.f, 20.f});
    object->AddComponent<platform::Animator>();
    auto* rock = object->AddComponent<VortaFallingRockControllerModuleObject>();
    rock->RockAnimator = object->GetComponent<platform::Animator>();
    // The shake starts between 0.45 and 0.55 seconds and is over by 0.75, when the camera must be
    // back at rest.
    track.world.StepSeconds(0.45);
    EXPECT_FALSE(shake->enabled());
    track.world.StepSeconds(0.1);
    EXPECT_TRUE(shake->enabled());
    track.world.StepSeconds(0.2);
    EXPECT_FALSE(shake->enabled());
    EXPECT_EQ(cameraObject->transform()->localPosition(), rest);
}

TEST_F(TrackObjects, AMusicTriggerPlaysItsClipAsLoopingMusic) {
    auto* sound = track.world.Create("Sound")->AddComponent<VortaSoundManager>();
    auto* trigger = Place<ChangeLevelMusicTriggerModuleObject>(0.f, CollisionReceiverType::Trigger);
    // Launched without a clip the trigger must leave the music alone.
    trigger->LaunchTrigger();
    EXPECT_FALSE(sound->currentMusicId);
    trigger->MusicClip = platform::Resources::Load<platform::AudioClip>("Levels/Music/Forest_02");
    // The second launch with the same clip must not register a second sound. The id is the clip's
    // own name, without the folders of its path.
    trigger->LaunchTrigger();
    trigger->LaunchTrigger();
    EXPECT_EQ(sound->currentMusicId, "Forest_02");
    EXPECT_EQ(sound->registeredSoundsList.size(), 1u);
    EXPECT_TRUE(sound->registeredSoundsList.front()->loop);
}

TEST_F(TrackObjects, AnAlternativePathOpensOnlyForTheCharactersItAccepts) {
    auto* form = track.hero->gameObject()->AddComponent<GateMover>();
    // The trigger judges the form the hero is in, so the cases change the id of this one form.
    track.hero->CurrentCharacter = form;
    struct Case {
        std::vector<std::string> valid;
        std::string form;
        bool accepted;
    };
    // With no names listed "Vorta" is let in; once the list names "Mechlin" alone, it is refused.
    for (const Case& c : {Case{{}, "Vorta", true}, Case{{"Mechlin"}, "Mechlin", true},
                          Case{{"Mechlin"}, "Vorta", false}, Case{{}, "", false}}) {
        auto* trigger = Place<AlternativePathActivatorTrigger>(0.f, CollisionReceiverType::Trigger);
        trigger->ValidCharacters = c.valid;
        form->Id = c.form;
        // The contact is made by hand, with the trigger's own collider as the argument. Its
        // collider goes off even when the form is refused, so a refusal uses the trigger up as
        // well.
        trigger->Collide(trigger->Collider.Get());
        EXPECT_EQ(trigger->CurrentCharacter.Get() == form, c.accepted) << c.form;
        EXPECT_FALSE(trigger->Collider->enabled());
    }
}

TEST_F(TrackObjects, BeforeAMachineGateARunLeadsStraightIntoTheMoveAnyOtherStateWhenItEnds) {
    // Plain states, which stay until changed, on the hero already built.
    auto& states = track.hero->PlayerStatesFactory->PlayerStateList;
    // The real Roll state is taken out first, since the list would otherwise hold two states with
    // that id. Null entries are skipped and stay.
    std::erase_if(states, [](const auto& state) { return state && state->Id == S::Roll; });
    for (int id : {int(S::Roll), int(S::FrontMoveToTransform)}) {
        // The state points to its config through "ref": 1, which is the "id" of the first
        // component in the same template.
        const std::string json =
            R"({"name": "Plain", "components": [{"type": "Vorta.VortaPlayerStateConfig", "id": 1,
            "fields": {"IsExclusiveState": true}}, {"type": "Tests.PlainState", "fields": {"Id": )" +
            std::to_string(id) + R"(, "StateConfig": {"ref": 1}}}]})";
        states.emplace_back(track.world.LoadTemplate(json)->GetComponent<PlainState>());
    }
    auto* trigger = Place<MechlinPreviousGateTrigger>(0.f, CollisionReceiverType::Trigger);
    track.hero->ChangeState(S::Roll);
    // In Roll the hero stays where he is, and the move is merely stored as the state to go to when
    // Roll ends. From Run, below, the same launch changes the state at once.
    trigger->LaunchTrigger();
    EXPECT_EQ(track.CurrentId(), S::Roll);
    EXPECT_EQ(track.Current()->DefaultTransitionOnFinish, S::FrontMoveToTransform);
    track.hero->ChangeState(S::Run);
    trigger->LaunchTrigger();
    EXPECT_EQ(track.CurrentId(), S::FrontMoveToTransform);
}

// The packaged track objects, placed on the test track as a module's filters place them.
class PackagedTrackObjects : public TrackObjects {
  protected:
    // Unlike Place, this keeps the colliders and settings the packaged object brings along, so
    // these tests check the content together with the code.
    platform::GameObject* Put(const std::string& id, float x, float z) {
        platform::GameObject* object = platform::Object::Instantiate(
            platform::Resources::LoadTemplate("ModuleObjects/Forest/" + id));
        object->transform()->SetPosition({x, 0.f, z});
        return object;
    }
};

TEST_F(PackagedTrackObjects, AFirstLevelRunGivesGesturesBackCollectsItsCoinsAndFinishes) {
    gameplay->LevelIdToInit = "LVL_0001";
    track.hero->ChangeState(S::Run);
    // Gestures are off at the start, so finding them on later shows that the packaged trigger at z
    // 8 gave them back.
    track.hero->DisableListenEvent();
    Put("MO_Forest_Trigger_Start", 7.5f, 4.f);
    Put("MO_Forest_Trigger_BlockInput", 7.5f, 8.f);
    Put("MO_Forest_CoinLine", 7.5f, 20.f);
    Put("MO_Forest_Coin", 7.5f, 40.f);
    Put("MO_Forest_Trigger_Finish", 7.5f, 60.f);
    track.world.StepSeconds(1.0);
    EXPECT_TRUE(track.hero->Data.ListenEvents);
    // On LVL_0001 the start offers no boosters, so no pop-up may have been asked for.
    EXPECT_TRUE(popUps->shown.empty());
    track.world.StepSeconds(6.0);
    // One from the single coin at z 40 and so five from the line at z 20. The finish lies behind
    // both, so the camera stops after they are collected.
    EXPECT_FLOAT_EQ(score->Coins(), 6.f);
    EXPECT_FALSE(track.camera->enabled());
}

TEST_F(PackagedTrackObjects, OnLevelTenOnlyTheSolidBlockInputObjectGivesGesturesBack) {
    gameplay->LevelIdToInit = "LVL_0010";
    track.hero->ChangeState(S::Run);
    track.hero->DisableListenEvent();
    // The hero passes this one within the first second without effect, because passing works on
    // the first two levels alone. The solid one is touched, and touching works on level 10.
    Put("MO_Forest_Trigger_BlockInput", 7.5f, 6.f);
    track.world.StepSeconds(1.0);
    EXPECT_FALSE(track.hero->Data.ListenEvents);
    Put("MO_Forest_BlockInput_Solid", 7.5f, 20.f);
    track.world.StepSeconds(2.0);
    EXPECT_TRUE(track.hero->Data.ListenEvents);
    // Solid as it is, the object must not stop the hero.
    EXPECT_EQ(track.CurrentId(), S::Run);
}

TEST_F(PackagedTrackObjects, TheHeroDiesInThePackagedHole) {
    track.hero->ChangeState(S::Run);
    // The volume lies under the track, where a hero falling through a gap meets it; here it
    // is raised to him.
    Put("MO_Forest_Hole", 7.5f, 10.f)->transform()->SetPosition({7.5f, 2.f, 10.f});
    track.world.StepSeconds(2.0);
    EXPECT_EQ(track.CurrentId(), S::Die);
}

TEST_F(PackagedTrackObjects, ThePackagedBoxPaysAndSpillsCoinsThatFlyToTheHero) {
    auto* box = Put("MO_Forest_Box", 7.5f, 60.f)->GetComponent<VortaDestructibleBoxController>();
    box->GetHurt(1, true);
    // Paid within the call, before a frame has passed; the first spilled coin takes a moment
    // longer to appear.
    EXPECT_FLOAT_EQ(score->Coins(), 10.f);
    track.world.StepSeconds(0.05);
    const auto spilled = platform::World::Current().FindObjectsOfType<VortaCoin>();
    ASSERT_FALSE(spilled.empty());
    EXPECT_TRUE(spilled.front()->CoinMagnetAffected);
}

// A gate across the centre lane that lets "Crystallor" through, and the hero in a form of
// the test's choosing.
class Gates : public TrackObjects {
  protected:
    Gates() {
        gate = Place<GateModuleObject>(40.f, CollisionReceiverType::ModuleObject);
        gate->AllowedAliens = {"Crystallor", "Micronis"};
        form = track.hero->gameObject()->AddComponent<GateMover>();
        track.hero->CurrentCharacter = form;
        // The event is static and the handler keeps a pointer to this fixture. The destructor
        // unsubscribes it, so that a later test's gate cannot call into a fixture that is gone.
        token = GateModuleObject::OnGateActivated.Subscribe([this] { ++activations; });
    }
    ~Gates() override { GateModuleObject::OnGateActivated.Unsubscribe(token); }

    GameChest* AddChest(int gateId) {
        auto* chest = track.world.Create("Chest")->AddComponent<GameChest>();
        // The id is the link between chest and gate; the gate looks its chest up later, so it may
        // be set after the chest is added.
        chest->GateId = gateId;
        return chest;
    }

    GateModuleObject* gate = nullptr;
    GateMover* form = nullptr;
    // Counts the shared event and not this gate's own calls, so a second gate in a test would add
    // to it too.
    int activations = 0;
    int token = 0;
};

TEST_F(Gates, AnAllowedFormOpensTheGateOnceAndOtherFormsDoNot) {
    struct Case {
        std::string form;
        std::vector<bool> results;
        int activations;
    };
    for (const Case& c : {Case{"Crystallor", {true, false}, 1}, Case{"Micronis", {true, false}, 1},
                          Case{"Kade", {false, false}, 0}, Case{"", {false, false}, 0}}) {
        // A gate acts once and remembers it in this flag, so it is cleared by hand between the
        // cases.
        gate->IsActionAplied = false;
        activations = 0;
        form->moves = 0;
        form->Id = c.form;
        std::vector<bool> results;
        // Two calls in a row: an allowed form gets true and then false with one activation and one
        // move, a refused form gets false twice and no activation.
        for (int i = 0; i < 2; ++i) results.push_back(gate->ApplyAction());
        EXPECT_EQ(results, c.results) << c.form;
        EXPECT_EQ(activations, c.activations) << c.form;
        EXPECT_EQ(form->moves, c.activations) << c.form;
    }
}

TEST_F(Gates, TheGateIsSolidAgainASecondAfterATouch) {
    auto* collider = gate->GetComponent<platform::BoxCollider>();
    for (const char* id : {"Crystallor", "Kade"}) {
        gate->IsActionAplied = false;
        form->Id = id;
        // Switched off by hand, as a touch would leave it. The gate has to restore it after a
        // second even for "Kade", which it does not let through.
        collider->SetEnabled(false);
        gate->ApplyAction();
        track.world.StepSeconds(0.9);
        EXPECT_FALSE(collider->enabled()) << id;
        track.world.StepSeconds(0.2);
        EXPECT_TRUE(collider->enabled()) << id;
    }
}

TEST_F(Gates, TheHerosDeathClosesTheGateAndHidesItsChest) {
    AddChest(2);
    GameChest* chest = AddChest(7);
    // Two chests share id 7, and the later one is the one the gate takes; the chest with id 2 must
    // be passed over.
    GameChest* last = AddChest(7);
    gate->GateId = 7;
    // The gate does not look for its chest at once, so the test waits until it has.
    track.world.StepSeconds(1.1);
    EXPECT_EQ(gate->Chest.Get(), last->gameObject());

    form->Id = "Crystallor";
    EXPECT_TRUE(gate->ApplyAction());
    EXPECT_TRUE(last->IsVisible);
    EXPECT_FALSE(chest->IsVisible);
    // Death undoes the opening: the flag is cleared and the chest hidden, so the same gate can
    // open again and brings the count to two.
    VortaDiePlayerState::OnPlayerDied.Raise();
    EXPECT_FALSE(gate->IsActionAplied);
    EXPECT_FALSE(last->IsVisible);
    EXPECT_TRUE(gate->ApplyAction());
    EXPECT_TRUE(last->IsVisible);
    EXPECT_EQ(activations, 2);
}

TEST_F(Gates, ReEnablingAGateReopensItWithOneSubscription) {
    form->Id = "Crystallor";
    EXPECT_TRUE(gate->ApplyAction());
    gate->SetEnabled(false);
    gate->SetEnabled(true);
    EXPECT_FALSE(gate->IsActionAplied);
    EXPECT_TRUE(gate->ApplyAction());
    // A disabled gate no longer hears of a death, so its flag stays set. Had enabling it again
    // subscribed twice, one listener would be left over after this single disable.
    gate->SetEnabled(false);
    VortaDiePlayerState::OnPlayerDied.Raise();
    EXPECT_TRUE(gate->IsActionAplied);
    EXPECT_FALSE(VortaDiePlayerState::OnPlayerDied.HasListeners());
}

TEST_F(Gates, ABreakingGatePlaysItsEffectAndIsSolidAgainSoon) {
    auto* effect = track.world.Create("Break", gate->gameObject());
    gate->DestroyParticle = effect->AddComponent<platform::ParticleSystem>();
    // Starts switched off, so that finding it active shows that the gate played it.
    effect->SetActive(false);
    gate->DestroyOnHit = true;
    auto* collider = gate->GetComponent<platform::BoxCollider>();
    collider->SetEnabled(false);
    form->Id = "Micronis";
    EXPECT_TRUE(gate->ApplyAction());
    EXPECT_TRUE(effect->activeSelf());
    // Sooner than for a gate that does not break, which is still open after 0.9 seconds.
    track.world.StepSeconds(0.6);
    EXPECT_TRUE(collider->enabled());
}

TEST_F(Gates, TheHeroRunsThroughAGateThatLetsHisFormPass) {
    // A gate that hurts any other form.
    auto* solid = Place<GateModuleObject>(10.f, CollisionReceiverType::ModuleObject);
    auto* config = solid->gameObject()->AddComponent<PlexaRunnerEngine::ModuleObjectConfig>();
    config->ObjectType = int(PlexaRunnerEngine::ModuleObjectType::Obstacle);
    // Both configs are added after the gate itself, so they are assigned by hand.
    solid->Config = config;
    solid->CollisionConfig =
        solid->gameObject()->AddComponent<PlexaRunnerEngine::CollisionConfig>();
    // The penalty for a form that is not allowed; if the gate failed to let "Crystallor" through,
    // the hero would be hurt and drop out of Run.
    solid->CollisionConfig->DefaultCollisionAction = PlexaRunnerEngine::CollisionAction::Hurt;
    solid->AllowedAliens = {"Crystallor"};
    form->Id = "Crystallor";
    track.hero->ChangeState(S::Run);
    track.world.StepSeconds(1.5);
    EXPECT_TRUE(solid->IsActionAplied);
    // One move, from this gate at z 10; the fixture's own gate stands farther on at 40.
    EXPECT_EQ(form->moves, 1);
    EXPECT_EQ(track.CurrentId(), S::Run);
}

}  // namespace
}  // namespace Vorta::testing
