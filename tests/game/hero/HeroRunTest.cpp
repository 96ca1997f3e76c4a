/*
 * Covers the run, the state from which the other moves start: its speed, its pull to the lane
 * centre, its fall when the ground is gone and its answers to swipes. Timed behaviour is tested by
 * stepping the world, while the count of airborne time is tested by calling the state's update
 * directly. Settings are changed on the spawned hero, and the run is started again where it takes
 * them up on entry. Both the game's run and the framework's are tested, as they differ in starting
 * speed and in the strength of the pull.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaMultiLayerRunPlayerState.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/hero/VortaRunPlayerState.h"
#include "game/track/VortaDestructibleBoxController.h"
#include "platform/core/Transform.h"
#include "platform/loop/Time.h"

namespace Vorta::testing {
namespace {

using S = VortaPlayerStateEnum;

bool Started(const HeroTrack& track, int id) {
    return std::find(track.started.begin(), track.started.end(), id) != track.started.end();
}

VortaRunPlayerState* RunState(const HeroTrack& track) {
    // Null when another kind of state is current. Callers fetch it again after a state change and
    // do not keep the old pointer.
    return dynamic_cast<VortaRunPlayerState*>(track.Current());
}

TEST(HeroRun, AcceleratesToItsTopSpeedAndRestartsAtTheRunSpeed) {
    HeroTrack track;
    track.SpawnHero();
    auto& move = track.hero->Config->MoveConfig;
    move.RunSpeed = 10.f;
    move.MaxVelocity = 20.f;
    move.Acceleration = 2.f;
    // The run is entered again so that it starts with the values just set.
    track.hero->ChangeState(S::Run);
    track.world.StepSeconds(2.5);
    // 10 at the start plus 2 for each of 2.5 seconds gives 15. After 5.5 seconds it would be 21,
    // so the next check sees the limit of 20.
    EXPECT_NEAR(RunState(track)->CurrentSpeed, 15.f, 0.1f);
    track.world.StepSeconds(3.0);
    EXPECT_FLOAT_EQ(RunState(track)->CurrentSpeed, 20.f);
    const float z = track.HeroPosition().z;
    track.world.StepSeconds(1.0);
    EXPECT_NEAR(track.HeroPosition().z - z, 20.f, 0.1f);

    track.hero->ChangeState(S::Run);
    EXPECT_FLOAT_EQ(RunState(track)->CurrentSpeed, 10.f);
}

TEST(HeroRun, TheFrameworkRunGoesOnAtTheHandedOverSpeedAndPullsAtTheFrameRate) {
    HeroTrack track;
    track.RemoveStateTemplates(S::Run);
    track.AddStateTemplate(S::Run, true, "PlexaRunnerEngine.RunPlayerState");
    track.SpawnHero(6.f);
    track.world.StepFrames(1);
    auto* run = dynamic_cast<PlexaRunnerEngine::RunPlayerState*>(track.Current());
    ASSERT_NE(run, nullptr);
    // Speed and limit are set alike so that the speed cannot drift during the measured frame.
    run->CurrentSpeed = run->MaxSpeed = 15.f;
    const float x = track.HeroPosition().x;
    track.world.StepFrames(1);
    // The pull is the frame time times the distance left: 1.5 off centre and a frame of 0.02 s
    // would give 0.03.
    EXPECT_NEAR(track.HeroPosition().x - x, platform::Time::deltaTime() * (7.5f - x), 1e-4f);

    track.hero->ChangeState(S::Run);
    // Entering the run again keeps 15, where the game's own run falls back to its configured run
    // speed.
    EXPECT_FLOAT_EQ(dynamic_cast<PlexaRunnerEngine::RunPlayerState*>(track.Current())->CurrentSpeed,
                    15.f);
}

TEST(HeroRun, IsPulledToTheLaneCentreFasterWithSpeed) {
    HeroTrack track;
    track.SpawnHero(6.f);
    track.world.StepFrames(1);
    auto* run = RunState(track);
    run->CurrentSpeed = run->MaxSpeed = 15.f;
    const float x = track.HeroPosition().x;
    track.world.StepFrames(1);
    const float dt = platform::Time::deltaTime();
    // Five times the framework's pull at this speed: 1.5 off centre and a frame of 0.02 s would
    // give 0.15 instead of 0.03.
    EXPECT_NEAR(track.HeroPosition().x - x, 5.f * dt * (7.5f - x), 1e-4f);
    track.world.StepSeconds(2.0);
    EXPECT_NEAR(track.HeroPosition().x, 7.5f, 1e-3f);
}

TEST(HeroRun, AirborneStepsAddUpOverTheRunAndFallAfterATenthOfASecond) {
    HeroTrack track;
    track.AddStateTemplate(S::Fall);
    track.SpawnHero();
    auto* run = RunState(track);
    auto* mover = track.hero->characterController.Get();
    // One physics step by hand, high above the track. The tiny move makes the controller notice
    // that nothing is below before the state updates.
    auto airborneStep = [&] {
        track.hero->transform()->SetPosition({7.5f, 30.f, 0.f});
        mover->Move({0.f, 0.f, 0.01f});
        run->FixedUpdate();
    };
    airborneStep();
    airborneStep();
    // A step on the floor in between marks him as touching it but does not clear the two airborne
    // steps already counted.
    track.hero->transform()->SetPosition({7.5f, HeroTrack::kStandingY, 0.f});
    mover->Move({0.f, -0.05f, 0.f});
    run->FixedUpdate();
    EXPECT_TRUE(track.hero->Data.TouchingFloor);
    airborneStep();
    airborneStep();
    EXPECT_EQ(track.CurrentId(), S::Run);
    EXPECT_FALSE(track.hero->Data.TouchingFloor);
    // This is the fifth airborne step in all but only the third in a row, which shows that the
    // time adds up across the landing.
    airborneStep();
    EXPECT_EQ(track.CurrentId(), S::Fall);
    EXPECT_FALSE(run->IsStarted);
}

TEST(HeroRun, FallsWhenTheFloorEnds) {
    HeroTrack track(20.f);
    track.AddStateTemplate(S::Fall);
    track.SpawnHero();
    track.world.StepSeconds(4.0);
    // Looked up among the started states, since after four seconds he may have gone on from the
    // fall to another one.
    EXPECT_TRUE(Started(track, S::Fall));
    EXPECT_GT(track.HeroPosition().z, 30.f);
}

TEST(HeroRun, SwipesBecomeJumpsRollsAndLaneChanges) {
    struct Case {
        std::string swipe;
        int expected;
    };
    for (const Case& c : {Case{"up", S::Jump}, Case{"down", S::Roll},
                          Case{"left", S::ChangeLaneLeft}, Case{"right", S::ChangeLaneRight}}) {
        HeroTrack track;
        track.AddStateTemplate(S::Jump);
        track.AddStateTemplate(S::Roll);
        track.SpawnHero();
        track.world.StepFrames(1);
        track.Swipe(c.swipe);
        // The change waits for the animator's blend into the run.
        track.world.StepFrames(3);
        EXPECT_TRUE(Started(track, c.expected)) << c.swipe;
    }
}

TEST(HeroRun, ASwipeTowardsANearEnemyBecomesASideAttack) {
    HeroTrack track;
    track.RemoveStateTemplates(S::LeftAttack);
    track.AddStateTemplate(S::LeftAttack);
    track.SpawnHero();
    track.world.StepFrames(4);
    // Three to the left is exactly one lane over, and four ahead is near enough for an attack.
    auto* enemy = track.AddEnemy<PlexaRunnerEngine::EnemyController>(
        "Enemy", track.HeroPosition() + platform::Vector3(-3.f, 0.f, 4.f));
    track.Swipe("left");
    track.world.StepFrames(3);
    EXPECT_TRUE(Started(track, S::LeftAttack));
    // The attack must have picked this enemy and nothing else as its target.
    const auto& toDestroy = track.hero->GetEnemyDetector()->ObjectsToDestroy;
    ASSERT_EQ(toDestroy.size(), 1u);
    EXPECT_EQ(toDestroy[0].Get(), enemy);
}

TEST(HeroRun, ACharacterThatAvoidsAttacksChangesLaneBesideABoxItCannotBreak) {
    HeroTrack avoiding;
    avoiding.RemoveStateTemplates(S::LeftAttack);
    avoiding.AddStateTemplate(S::LeftAttack);
    avoiding.SpawnHero();
    avoiding.hero->Config->AttackConfig.AvoidAttack = true;
    avoiding.world.StepFrames(4);
    // Box and enemy stand in the same neighbouring lane, the box nearer at 3 and the enemy behind
    // it at 6. With attacks avoided, neither may turn the swipe into one.
    avoiding.AddEnemy<VortaDestructibleBoxController>(
        "Box", avoiding.HeroPosition() + platform::Vector3(-3.f, 0.f, 3.f));
    avoiding.AddEnemy<PlexaRunnerEngine::EnemyController>(
        "Enemy", avoiding.HeroPosition() + platform::Vector3(-3.f, 0.f, 6.f));
    avoiding.Swipe("left");
    avoiding.world.StepFrames(3);
    EXPECT_FALSE(Started(avoiding, S::LeftAttack));
    EXPECT_EQ(avoiding.CurrentId(), S::ChangeLaneLeft);
}

TEST(HeroRun, TheFullSpeedRunBreaksThroughEnemiesButNotBareObstacles) {
    HeroTrack track;
    track.RemoveStateTemplates(S::FrontHitAttack);
    track.AddStateTemplate(S::FrontHitAttack);
    track.AddStateTemplate(S::Die);
    track.SpawnHero();
    // The id is changed before the run is entered, because it decides which kind of run starts
    // under the same state id.
    track.hero->CurrentCharacter->Id = "Rollosaur";
    track.hero->ChangeState(S::Run);
    auto* run = dynamic_cast<VortaMultiLayerRunPlayerState*>(track.Current());
    ASSERT_NE(run, nullptr);
    // This run begins at top speed and does not build up to it.
    EXPECT_FLOAT_EQ(run->CurrentSpeed, track.hero->Config->MoveConfig.MaxVelocity);

    auto* bare = track.AddObject("Rock", PlexaRunnerEngine::ModuleObjectType::Obstacle,
                                 {7.5f, 1.f, 6.f}, {2.f, 2.f, 1.f});
    // The rock is set to hurt, so an unchanged state and life count mean that this run ignored it.
    track.ConfigOf(bare)->DefaultCollisionAction = PlexaRunnerEngine::CollisionAction::Hurt;
    track.AddEnemy<PlexaRunnerEngine::EnemyController>("Enemy", {7.5f, 1.f, 14.f});
    track.world.StepSeconds(0.4);
    // Compared by pointer, not by id, so that leaving the run and entering it again would be
    // noticed.
    EXPECT_EQ(track.Current(), run);
    EXPECT_EQ(track.hero->Data.Lives, 1);
    track.world.StepSeconds(0.6);
    EXPECT_EQ(track.CurrentId(), S::FrontHitAttack);
    EXPECT_EQ(track.hero->Data.Lives, 1);
}

TEST(HeroRun, ACharacterThatCannotRollIgnoresTheSwipeDown) {
    HeroTrack track;
    track.AddStateTemplate(S::Roll);
    track.SpawnHero();
    // Changed after the spawn, so the swipe has to read the setting when it is made.
    track.hero->Config->RollConfig.CanRoll = false;
    track.Swipe("down");
    EXPECT_EQ(track.CurrentId(), S::Run);
}

}  // namespace
}  // namespace Vorta::testing
