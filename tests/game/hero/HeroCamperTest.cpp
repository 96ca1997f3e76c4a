/*
 * Checks the camper on a small test track: the hero waiting at its door, his turn and start once
 * the level is ready, the door with its sound, and the trigger that drives the camper in. The
 * fixture builds a bare camper with only a spawn point and then spawns the hero, so each test adds
 * the animator, door or sounds it needs. No level is generated here, so the tests raise
 * ModuleGenerator::OnLevelInitFinished themselves to release the hero from LeaveVanhaul. Time
 * moves only when a test steps the track's world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/track/ModuleGenerator.h"
#include "game/enemies/Vanhaul.h"
#include "game/enemies/VanhaulModuleObject.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"

namespace Vorta::testing {
namespace {

using S = VortaPlayerStateEnum;

class HeroCamper : public ::testing::Test {
  protected:
    // The spawn point is assigned before the hero appears, and the Idle state later puts him on
    // exactly this position.
    HeroCamper() {
        camper = track.world.Create("Vanhaul")->AddComponent<Vanhaul>();
        auto* spawn = track.world.Create("PlayerSpawn", camper->gameObject())->transform();
        spawn->SetPosition({7.5f, HeroTrack::kStandingY, -5.f});
        camper->PlayerSpawn = spawn;
        track.SpawnHero();
    }
    // The scene's sound manager, whose effects are counted.
    platform::AudioSource* Sounds() {
        // Effects reach this source through the sound manager. Tests that never call Sounds() add
        // no such manager of their own.
        auto* sounds =
            track.world.Create("Sounds")->AddComponent<PlexaRunnerEngine::SoundManager>();
        sounds->FXSource = sounds->gameObject()->AddComponent<platform::AudioSource>();
        return sounds->FXSource.Get();
    }
    platform::Animator* CamperAnimator(platform::GameObject* on) {
        auto* animator = on->AddComponent<platform::Animator>();
        animator->SetRuntimeAnimatorController(
            platform::Resources::Load<platform::AnimatorController>("Animators/Vanhaul"));
        return animator;
    }
    // During a blend the state being entered is still the next one, not the current one, so both
    // are looked at. Otherwise the answer would depend on how many frames the blend has run.
    static bool Plays(platform::Animator* animator, const std::string& state) {
        return animator->GetCurrentAnimatorStateInfo(0).IsName(state) ||
               animator->GetNextAnimatorStateInfo(0).IsName(state);
    }
    void SwipeEverywhere() {
        for (const std::string swipe : {"up", "down", "left", "right"}) track.Swipe(swipe);
        // A few frames give a swipe the chance to take effect, so that an unchanged state
        // afterwards means it was ignored.
        track.world.StepFrames(3);
    }
    HeroTrack track;
    Vanhaul* camper = nullptr;
};

TEST_F(HeroCamper, TheHeroWaitsIdleAtTheDoorLookingBackDownTheTrack) {
    track.hero->ChangeState(S::Idle);
    EXPECT_EQ(track.HeroPosition(), platform::Vector3(7.5f, HeroTrack::kStandingY, -5.f));
    EXPECT_NEAR(track.hero->transform()->forward().z, -1.f, 1e-4f);
    // Swipes in every direction must neither change the state nor shift the hero off the spawn
    // point.
    SwipeEverywhere();
    EXPECT_EQ(track.CurrentId(), S::Idle);
    EXPECT_EQ(track.HeroPosition(), platform::Vector3(7.5f, HeroTrack::kStandingY, -5.f));
}

TEST_F(HeroCamper, TheHeroLeavesWhenTheFirstModulesAreInPlaceTurnsAndRuns) {
    track.hero->ChangeState(S::Idle);
    track.hero->ChangeState(S::LeaveVanhaul);
    SwipeEverywhere();
    // A second without the level-ready event shows that the wait ends on the event and not on a
    // timer.
    track.world.StepSeconds(1.0);
    EXPECT_EQ(track.CurrentId(), S::LeaveVanhaul);
    PlexaRunnerEngine::ModuleGenerator::OnLevelInitFinished.Raise(nullptr);
    // Stops at the first frame in Run, with 80 frames as the limit, so the next checks see the
    // hero just as the run begins.
    for (int frame = 0; frame < 80 && track.CurrentId() != S::Run; ++frame)
        track.world.StepFrames(1);
    EXPECT_EQ(track.CurrentId(), S::Run);
    // Checked without further steps: the turn has to be complete when Run starts, not merely under
    // way.
    EXPECT_LT(platform::Angle(track.hero->transform()->rotation(), platform::Identity), 0.01f);
    const float z = track.HeroPosition().z;
    track.world.StepSeconds(0.5);
    // More than 2 units in half a second means over 4 units a second, so he is really running and
    // not just drifting.
    EXPECT_GT(track.HeroPosition().z, z + 2.f);
}

TEST_F(HeroCamper, TheCamperGoesFiveSecondsAfterTheRunStarts) {
    camper->OpenDoor();
    camper->AutoDestroy();
    // The plain pointer would dangle after the destruction, while a Ref can still be asked and
    // then gives false.
    const platform::Ref<Vanhaul> kept = camper;
    // The two steps bracket the delay: the camper is still there at 4.9 seconds and gone at 5.1.
    track.world.StepSeconds(4.9);
    EXPECT_TRUE(kept);
    track.world.StepSeconds(0.2);
    EXPECT_FALSE(kept);
}

// The animation needs both a door and an animator, while the sound needs only its clip. The case
// without a door but with a clip therefore makes a sound and shows no opening.
TEST_F(HeroCamper, TheDoorOpensAndSoundsWithWhatTheCamperHas) {
    platform::AudioSource* effects = Sounds();
    platform::AudioClip creak("Creak", 1.f);
    platform::Animator* animator = CamperAnimator(camper->gameObject());
    platform::GameObject* door = track.world.Create("Door", camper->gameObject());
    struct Case {
        bool door;
        bool animator;
        bool sound;
    };
    for (const Case c : {Case{true, true, true}, Case{false, true, true}, Case{true, false, false},
                         Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.door) + std::to_string(c.animator) + std::to_string(c.sound));
        // Puts the animator back into another state, since an OpenDoor left over from the case
        // before would count as a new opening.
        animator->Play("Parked");
        track.world.StepFrames(2);
        camper->Door = c.door ? door : nullptr;
        // The animator component stays on the object even when the camper is not given it, so
        // Plays can still be asked about it.
        camper->Animator = c.animator ? animator : nullptr;
        camper->DoorSFX = c.sound ? &creak : nullptr;
        // The source counts over the whole test, so each case compares against its own starting
        // value.
        const int before = effects->oneShotCount();
        camper->OpenDoor();
        track.world.StepFrames(2);
        EXPECT_EQ(Plays(animator, "OpenDoor"), c.door && c.animator);
        EXPECT_EQ(effects->oneShotCount() - before, c.sound ? 1 : 0);
    }
}

TEST_F(HeroCamper, ThePackagedCampersDoorAnnouncesItselfOnceOpen) {
    auto* packaged =
        platform::Object::Instantiate(platform::Resources::LoadTemplate("Models/Vanhaul/Vanhaul"))
            ->GetComponent<Vanhaul>();
    ASSERT_TRUE(packaged && packaged->Door && packaged->Animator && packaged->PlayerSpawn);
    std::vector<Vanhaul*> opened;
    // The event is static and the handler holds a reference to a local vector, so it must be
    // unsubscribed before the test ends.
    const int token = Vanhaul::OnDoorOpened.Subscribe([&](Vanhaul* van) { opened.push_back(van); });
    track.world.StepSeconds(0.5);
    packaged->OpenDoor();
    track.world.StepSeconds(0.5);
    // Half a second after OpenDoor the door is still on its way and nothing may be announced. The
    // announcement falls in the following half second.
    EXPECT_TRUE(opened.empty());
    track.world.StepSeconds(0.5);
    Vanhaul::OnDoorOpened.Unsubscribe(token);
    // Comparing the whole vector checks both that the right camper is passed and that it is
    // announced just once.
    EXPECT_EQ(opened, std::vector<Vanhaul*>{packaged});
}

// The run is started by the tap-to-run controller before the waiting state hears the level is
// ready: the hero then only finishes his turn, and the run is not started again.
TEST_F(HeroCamper, ARunStartedFirstLeavesTheHeroTurningWithoutASecondStart) {
    track.hero->ChangeState(S::Idle);
    track.hero->ChangeState(S::LeaveVanhaul);
    track.hero->ChangeState(S::Run);
    // Drops the starts made so far, so that whatever the list holds at the end was caused by the
    // level-ready event.
    track.started.clear();
    PlexaRunnerEngine::ModuleGenerator::OnLevelInitFinished.Raise(nullptr);
    track.world.StepSeconds(1.5);
    EXPECT_EQ(track.CurrentId(), S::Run);
    EXPECT_TRUE(track.started.empty());
    EXPECT_LT(platform::Angle(track.hero->transform()->rotation(), platform::Identity), 0.01f);
}

TEST_F(HeroCamper, AHeroAlreadyFacingTheRunAsksForItAtTheFirstStepAfterTheLevelIsReady) {
    track.hero->ChangeState(S::LeaveVanhaul);
    // Only 4 degrees are left to turn, few enough to be finished in a single step.
    track.hero->transform()->SetRotation(platform::Euler({0.f, 4.f, 0.f}));
    // Without the event even a nearly finished turn must not let him go.
    track.world.StepFrames(1);
    ASSERT_EQ(track.CurrentId(), S::LeaveVanhaul);
    PlexaRunnerEngine::ModuleGenerator::OnLevelInitFinished.Raise(nullptr);
    track.world.StepFrames(1);
    // Compared exactly and not within a tolerance, because the last step has to set the final
    // rotation itself.
    EXPECT_EQ(track.hero->transform()->rotation(), platform::Identity);
    // The change waits only for the idle animation's blend.
    track.world.StepSeconds(0.2);
    EXPECT_EQ(track.CurrentId(), S::Run);
}

TEST_F(HeroCamper, TheArrivalTriggerDrivesTheCamperInWithItsSoundAndItsDustSettles) {
    platform::AudioSource* effects = Sounds();
    platform::AudioClip engine("Engine", 2.f);
    auto* trigger = track.world.Create("CamperArrival")->AddComponent<VanhaulModuleObject>();
    // Both calls run here with no animator, sound or dust assigned, and they have to get by
    // without them and play no effect.
    trigger->LaunchTrigger();
    trigger->StopParticles();
    EXPECT_EQ(effects->oneShotCount(), 0);

    platform::GameObject* van = track.world.Create("Van");
    trigger->VanhaulAnimator = CamperAnimator(van);
    trigger->VanhaulAudio = &engine;
    trigger->Dust = track.world.Create("Dust", van);
    trigger->LaunchTrigger();
    track.world.StepFrames(2);
    EXPECT_TRUE(Plays(trigger->VanhaulAnimator.Get(), "In"));
    EXPECT_EQ(effects->oneShotCount(), 1);
    EXPECT_TRUE(trigger->Dust->activeSelf());
    trigger->StopParticles();
    // Settling the dust means switching its whole object off.
    EXPECT_FALSE(trigger->Dust->activeSelf());
}

}  // namespace
}  // namespace Vorta::testing
