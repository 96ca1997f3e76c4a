/*
 * Drives the packaged hero through wall runs in a stepped world and checks how a run starts, how
 * long it lasts and what it turns into. WallRunTrack prepares the scene. A test then adds walls,
 * brings the hero to one by a swipe or a forced state, and steps frames until an expected state id
 * appears. Contacts come either from the world itself or from Touch, which hands one to whichever
 * state is current. States may change between two looks at the current one, so some checks read
 * the track's list of started states instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/CollisionReceiverType.h"
#include "PlexaRunnerEngine/hero/WallRunPlayerState.h"
#include "game/enemies/VortaEnemyController.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/hero/VortaWallRunFallPlayerState.h"
#include "game/hero/VortaWallRunPlayerState.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/loop/Time.h"

namespace Vorta::testing {
namespace {

using platform::Vector3;
using PlexaRunnerEngine::CollisionAction;
using PlexaRunnerEngine::CollisionData;
using PlexaRunnerEngine::ModuleObject;
using PlexaRunnerEngine::ModuleObjectType;
using PlexaRunnerEngine::WallRunPlayerState;
using S = VortaPlayerStateEnum;

// The packaged hero on the hero track without its blocking walls, beside wall-run walls of
// the test's own. With `framework` the wall runs are the framework's own class.
class WallRunTrack {
  public:
    // The state templates are swapped and the blocking walls removed before SpawnHero, so the hero
    // comes into a track that is already arranged. Tests adjust the config or add walls
    // afterwards.
    explicit WallRunTrack(bool framework = false) {
        // Both wall-run ids keep their numbers and get the framework's class in place of the
        // game's. The side goes in as a serialized field, for example "CurrentWallDirection":
        // "Left" for WallRunLeft, so one class serves both ids.
        if (framework)
            for (const auto& [id, side] :
                 {std::pair{S::WallRunLeft, "Left"}, std::pair{S::WallRunRight, "Right"}}) {
                track.RemoveStateTemplates(id);
                track.AddStateTemplate(id, true, "PlexaRunnerEngine.WallRunPlayerState",
                                       std::string(R"("CurrentWallDirection": ")") + side + "\"");
            }
        // Find returns one match per call, so the loop repeats until no "Wall" is left. The
        // destruction has to be immediate: a wall that lingered would be found again on the next
        // pass and the loop would not end.
        while (platform::GameObject* wall = platform::GameObject::Find("Wall"))
            platform::Object::DestroyImmediate(wall);
        // x 7.5 is the middle lane. The outer lanes used further down stand at 4.5 and 10.5, so
        // wall faces at 6 and 9 lie halfway between lanes, 1.5 from the hero.
        track.SpawnHero(7.5f, 100.f);
        // Past the run's animation blend, which holds back state changes.
        track.world.StepFrames(4);
    }

    // A wall-run wall whose running face stands at x `face`, on the hero's left when `left`,
    // along z from `fromZ` to `toZ`.
    ModuleObject* AddWall(float face, bool left, float fromZ = 0.f, float toZ = 400.f,
                          float height = 8.f) {
        // The box is 1 wide and placed by its centre, so the centre sits half a unit behind the
        // face. A left face at 6 gives x 5.5 and a box from 5 to 6; a right face at 9 gives 9.5
        // and a box from 9 to 10.
        const float x = left ? face - 0.5f : face + 0.5f;
        auto* wall =
            track.AddObject("RunWall", ModuleObjectType::Wall,
                            {x, height / 2.f, (fromZ + toZ) / 2.f}, {1.f, height, toZ - fromZ});
        // A run meets the same wall again and again, so the collider has to outlast the first
        // contact.
        wall->DisableColliderOnCollide = false;
        wall->Config->IsWallRunEnabled = true;
        // The game's run levels off this far above the wall object's own position, not above the
        // ground. With the default height of 8 the object stands at y 4, which makes a run height
        // of 7.
        wall->Config->WallRunHeigth = 3.f;
        track.ConfigOf(wall)->DefaultCollisionAction = CollisionAction::Return;
        return wall;
    }
    // A side contact with `object`, its surface facing +x when `facingRight`.
    void Touch(ModuleObject* object, bool facingRight) {
        platform::ControllerColliderHit hit;
        // The normal points out of the wall towards the hero, so a wall on the left gives +x.
        // Callers therefore pass the same flag for "wall on the left" and "facing right".
        hit.normal = {facingRight ? 1.f : -1.f, 0.f, 0.f};
        CollisionData data(hit, int(PlexaRunnerEngine::CollisionReceiverType::ModuleObject),
                           object);
        // The contact goes straight to the current state's handler without a physics step. The
        // state under test must already be current, or another state receives the hit.
        track.Current()->OnHitModuleObject(data);
    }
    // Steps until the current state is `id`, for at most `frames`.
    bool Reach(int id, int frames = 6) {
        // The id is tested before stepping, so a state that is already current costs no frame. It
        // is tested once more after the loop, so a change in the last allowed frame still counts.
        for (int frame = 0; frame < frames && track.CurrentId() != id; ++frame)
            track.world.StepFrames(1);
        return track.CurrentId() == id;
    }
    // Enters the wall run on a wall at the hero's side, the wall touched once.
    WallRunPlayerState* RunOnWall(bool left) {
        // The order matters: the wall exists before the state is entered, and the contact comes
        // after three frames so that the wall-run state, not the run, receives it.
        ModuleObject* wall = AddWall(left ? 6.f : 9.f, left);
        track.hero->ChangeState(left ? S::WallRunLeft : S::WallRunRight);
        track.world.StepFrames(3);
        Touch(wall, left);
        // The cast gives null when the hero is no longer in a wall run by now, so callers that
        // need the run assert on the result first.
        return dynamic_cast<WallRunPlayerState*>(track.Current());
    }
    // Steps until the current state is no longer `id`.
    void Leave(int id, int frames) {
        // Running out of frames is not reported here. The check that follows in the test, usually
        // Reach for the next state, fails instead.
        for (int frame = 0; frame < frames && track.CurrentId() == id; ++frame)
            track.world.StepFrames(1);
    }
    // Searches the history since the list was last cleared, so a state that was entered and left
    // again between two steps is still found.
    bool Started(int id) const {
        return std::find(track.started.begin(), track.started.end(), id) != track.started.end();
    }
    // Returns a reference to the hero's own config, so a write takes effect on the hero. Tests
    // write to it before the hero enters a wall run.
    PlexaRunnerEngine::WallRunConfig& Config() { return track.hero->Config->WallRunConfig; }

    HeroTrack track;
};

TEST(HeroWallRun, StartsFromTheRunTheLaneChangesAndTheFallByASideReturnOnARunWall) {
    struct Case {
        const char* name;
        int from;
        bool wallOnLeft;
        int expected;
    };
    // In the lane-change, jump and fall rows the wall stands on the side the hero is moving to.
    // The plain run has no sideways direction, so there the contact alone decides the side.
    const Case cases[] = {
        {"run, left", S::Run, true, S::WallRunLeft},
        {"run, right", S::Run, false, S::WallRunRight},
        {"lane change", S::ChangeLaneLeft, true, S::WallRunLeft},
        {"lane change", S::ChangeLaneRight, false, S::WallRunRight},
        {"jump to the side", S::JumpChangeLaneLeft, true, S::WallRunLeft},
        {"jump to the side", S::JumpChangeLaneRight, false, S::WallRunRight},
        {"fall to the side", S::FallChangeLaneLeft, true, S::WallRunLeft},
        {"fall to the side", S::FallChangeLaneRight, false, S::WallRunRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.wallOnLeft ? " left" : " right"));
        WallRunTrack t;
        ModuleObject* wall = t.AddWall(c.wallOnLeft ? 6.f : 9.f, c.wallOnLeft);
        t.track.hero->ChangeState(c.from);
        // Makes sure the forced state took hold, since otherwise the contact would test a
        // different starting state than the row names.
        ASSERT_EQ(t.track.CurrentId(), c.from);
        t.Touch(wall, c.wallOnLeft);
        EXPECT_TRUE(t.Reach(c.expected)) << t.track.CurrentId();
    }
}

// No contact is faked here: the lane change itself has to bring the hero against the wall, which
// makes this the end-to-end counterpart of the test above.
TEST(HeroWallRun, ASwipeIntoARunWallBesideTheLaneRunsAlongItAndPressesIntoIt) {
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "left wall" : "right wall");
        WallRunTrack t;
        t.AddWall(left ? 6.f : 9.f, left);
        t.track.Swipe(left ? "left" : "right");
        ASSERT_TRUE(t.Reach(left ? S::ChangeLaneLeft : S::ChangeLaneRight));
        t.Leave(left ? S::ChangeLaneLeft : S::ChangeLaneRight, 30);
        ASSERT_TRUE(t.Reach(left ? S::WallRunLeft : S::WallRunRight)) << t.track.CurrentId();
        auto* wallRun = dynamic_cast<WallRunPlayerState*>(t.track.Current());
        ASSERT_NE(wallRun, nullptr);
        // The sign is the direction of the push along x. Minus 0.025 presses towards a left wall
        // and plus 0.025 towards a right one.
        EXPECT_FLOAT_EQ(wallRun->FixVelocityToWall, left ? -0.025f : 0.025f);
        // The run is prepared to end on the side away from its wall, so a left run falls to the
        // right.
        EXPECT_EQ(wallRun->TransitionOnFinish, left ? S::WallRunFallRight : S::WallRunFallLeft);
        const float z = t.track.HeroPosition().z;
        t.track.world.StepFrames(10);
        EXPECT_EQ(t.track.CurrentId(), left ? S::WallRunLeft : S::WallRunRight);
        EXPECT_GT(t.track.HeroPosition().z, z + 1.f);
        // The hero must have left the lane centre at 7.5 and stay less than one unit from the
        // face: below 7 for the face at 6, above 8 for the face at 9.
        const float x = t.track.HeroPosition().x;
        EXPECT_TRUE(left ? x < 7.f : x > 8.f) << x;
    }
}

TEST(HeroWallRun, ARunWithoutDistanceFallsAwayInItsFirstFrameUnlessItIsEndless) {
    struct Case {
        bool framework;
        bool left;
        bool endless;
    };
    // Both classes are tried on both sides without distance. The endless flag is then tried once
    // per class, on opposite sides, to show that it overrides the zero distance.
    for (const Case c :
         {Case{false, true, false}, Case{false, false, false}, Case{true, true, false},
          Case{true, false, false}, Case{false, true, true}, Case{true, false, true}}) {
        SCOPED_TRACE(std::string(c.framework ? "framework" : "game") +
                     (c.left ? " left" : " right") + (c.endless ? " endless" : ""));
        WallRunTrack t(c.framework);
        t.Config().WallRunDistance = 0.f;
        t.Config().InfiniteWallRun = c.endless;
        const int id = c.left ? S::WallRunLeft : S::WallRunRight;
        t.AddWall(c.left ? 6.f : 9.f, c.left);
        t.track.hero->ChangeState(id);
        // Held through a Ref because the state may be gone after the next frame. The later check
        // tests the Ref first, so a vanished state counts as not started instead of being
        // dereferenced.
        platform::Ref<WallRunPlayerState> wallRun(
            dynamic_cast<WallRunPlayerState*>(t.track.Current()));
        ASSERT_TRUE(wallRun);
        t.track.world.StepFrames(1);
        // One frame is enough to decide: with no distance the run has already stopped, while an
        // endless one is still started.
        EXPECT_EQ(wallRun && wallRun->IsStarted, c.endless);
        if (c.endless) {
            t.track.world.StepFrames(20);
            EXPECT_EQ(t.track.CurrentId(), id);
            continue;
        }
        // Read before further frames are stepped, so it shows the jump height as the ended run
        // left it and not as the following fall may set it.
        EXPECT_FLOAT_EQ(t.track.hero->Data.JumpDestinationHeight, 0.f);
        EXPECT_TRUE(t.Reach(c.left ? S::WallRunFallRight : S::WallRunFallLeft));
    }
}

TEST(HeroWallRun, AnEndlessRunLastsUntilTheWallEndsOnceRisen) {
    for (const bool framework : {false, true}) {
        SCOPED_TRACE(framework ? "framework" : "game");
        WallRunTrack t(framework);
        t.Config().InfiniteWallRun = true;
        t.Config().JumpSpeed = 0.2f;
        t.Config().WallRunHeight = 0.f;
        // The wall begins at z 90, behind the hero's start at 100, so the lane change meets it. It
        // ends at 130, which leaves a stretch short enough to finish within the 200 frames below.
        ModuleObject* wall = t.AddWall(9.f, false, 90.f, 130.f);
        t.track.Swipe("right");
        ASSERT_TRUE(t.Reach(S::ChangeLaneRight));
        t.Leave(S::ChangeLaneRight, 30);
        ASSERT_TRUE(t.Reach(S::WallRunRight));
        t.Touch(wall, false);
        float lastOnWall = 0.f;
        // The position is taken before each step, so the last value kept belongs to the final
        // frame that began on the wall. If the run does not end, the frame limit stops the loop
        // and the next check fails.
        for (int frame = 0; frame < 200 && t.track.CurrentId() == S::WallRunRight; ++frame) {
            lastOnWall = t.track.HeroPosition().z;
            t.track.world.StepFrames(1);
        }
        EXPECT_EQ(t.track.CurrentId(), S::WallRunFallLeft);
        // The range brackets the wall's end at z 130. Leaving before 125 would mean that something
        // other than the end stopped the run, and beyond 131 the hero would be running on air.
        EXPECT_GT(lastOnWall, 125.f);
        EXPECT_LT(lastOnWall, 131.f);
    }
}

TEST(HeroWallRun, TheGameClimbsToTheWallsRunHeightAndOnlyTheFrameworksRunDiesOnABlock) {
    for (const bool framework : {false, true}) {
        SCOPED_TRACE(framework ? "framework" : "game");
        WallRunTrack t(framework);
        t.Config().InfiniteWallRun = true;
        t.Config().JumpSpeed = 0.5f;
        ModuleObject* wall = t.AddWall(6.f, true);
        t.track.Swipe("left");
        ASSERT_TRUE(t.Reach(S::ChangeLaneLeft));
        t.Leave(S::ChangeLaneLeft, 30);
        ASSERT_TRUE(t.Reach(S::WallRunLeft));
        t.Touch(wall, true);
        // Gives the climb time to finish, so the height compared below is the one the run settles
        // at.
        t.track.world.StepSeconds(3.0);
        ASSERT_EQ(t.track.CurrentId(), S::WallRunLeft);
        // The two classes measure from different places: the framework adds the config's height to
        // the standing height, the game adds the wall's 3 to the wall object's y, here 4 + 3 = 7.
        // The framework's comparison gets the wider tolerance.
        const float expected = framework ? HeroTrack::kStandingY + t.Config().WallRunHeight
                                         : wall->transform()->position().y + 3.f;
        EXPECT_NEAR(t.track.HeroPosition().y, expected, framework ? 0.6f : 0.1f);
        // The block is placed at the hero's present height and 3 ahead, straight in the path of
        // the run, so the second stepped below is enough to reach it.
        auto* block =
            t.track.AddObject("Block", ModuleObjectType::Obstacle,
                              t.track.HeroPosition() + Vector3(0.f, 0.f, 3.f), {1.f, 1.f, 0.5f});
        t.track.ConfigOf(block)->DefaultCollisionAction = CollisionAction::Block;
        t.track.ConfigOf(block)->AdvancedConfig = false;
        t.track.world.StepSeconds(1.0);
        // Looks in the history rather than at the current state, so a death counts even if another
        // state has followed it.
        EXPECT_EQ(t.Started(S::Die), framework);
    }
}

TEST(HeroWallRun, TheGameAnnouncesTheForwardDistanceRunOnTheWall) {
    WallRunTrack t;
    std::vector<float> reported;
    // The event belongs to the class and not to one hero, and the listener writes to a local
    // vector by reference. It has to be removed before that vector goes out of scope.
    const int token = VortaWallRunPlayerState::OnWallRunEnd.Subscribe(
        [&reported](float distance) { reported.push_back(distance); });
    t.AddWall(6.f, true);
    t.track.hero->transform()->SetPosition({7.5f, HeroTrack::kStandingY, 100.f});
    t.track.hero->ChangeState(S::WallRunLeft);
    // No frame is stepped, so these two positions alone define the run. x moves by 1 and z from
    // 100 to 112.5; the expected 12.5 is the z part, where the straight-line distance would be
    // about 12.54.
    t.track.hero->transform()->SetPosition({6.5f, HeroTrack::kStandingY, 112.5f});
    // Changing to another state is what ends the run and triggers the report. The exact comparison
    // below also proves that it is reported once.
    t.track.hero->ChangeState(S::WallRunJumpRight);
    VortaWallRunPlayerState::OnWallRunEnd.Unsubscribe(token);
    EXPECT_EQ(reported, std::vector<float>{12.5f});
}

TEST(HeroWallRun, ASwipeAwayCrossesToAWallWithinReachTwoLanesOnElseFallsOff) {
    struct Case {
        float gap;
        int expected;
        int lanes;
    };
    // The hero is put at x 6.5, so the opposite faces stand at 13.5 and 14. The reach ends
    // somewhere between: at 7 the hero crosses from lane 0 to lane 2, at 7.5 he drops into lane 1.
    for (const Case c :
         {Case{7.f, S::WallRunChangeLaneRight, 2}, Case{7.5f, S::WallRunFallRight, 1}}) {
        SCOPED_TRACE(c.gap);
        WallRunTrack t;
        ModuleObject* wall = t.AddWall(6.f, true);
        t.track.hero->Data.ActualLane = 0;
        t.track.hero->ChangeState(S::WallRunLeft);
        t.track.world.StepFrames(3);
        t.Touch(wall, true);
        // Only x is replaced, so the hero keeps the height and the forward position that the run
        // has given him.
        Vector3 at = t.track.HeroPosition();
        at.x = 6.5f;
        t.track.hero->transform()->SetPosition(at);
        t.AddWall(6.5f + c.gap, false);
        // A swipe into the wall he is already on must change nothing, so the state is checked
        // before the swipe away is made.
        t.track.Swipe("left");
        EXPECT_EQ(t.track.CurrentId(), S::WallRunLeft);
        t.track.Swipe("right");
        EXPECT_TRUE(t.Reach(c.expected));
        EXPECT_EQ(t.track.hero->Data.ActualLane, c.lanes);
    }
}

// The packaged wall-run wall, its running face towards the centre lane at x `face`: the left
// one as packaged, the right one mirrored.
platform::GameObject* AddPackagedWall(float face, bool left) {
    // The template is placed by its centre, a quarter unit behind the running face, so a left face
    // at 6 gives x 5.75. The negative x scale turns the right wall's face the other way, towards
    // the lane.
    auto* wall = platform::Object::Instantiate(
        platform::Resources::LoadTemplate("ModuleObjects/Forest/MO_Forest_WallRun"));
    wall->transform()->SetPosition({left ? face - 0.25f : face + 0.25f, 0.f, 90.f});
    wall->transform()->SetLocalScale({left ? 1.f : -1.f, 1.f, 40.f});
    return wall;
}

// Uses the packaged walls with their own colliders and settings, 3 units apart, and no faked
// contact. Both landings depend on what the templates contain.
TEST(HeroWallRun, ThePackagedCorridorRunsOnEitherWallAndCrossesBetweenThem) {
    WallRunTrack t;
    AddPackagedWall(6.f, true);
    AddPackagedWall(9.f, false);
    t.track.world.StepFrames(1);
    t.track.Swipe("left");
    ASSERT_TRUE(t.Reach(S::ChangeLaneLeft));
    t.Leave(S::ChangeLaneLeft, 30);
    ASSERT_TRUE(t.Reach(S::WallRunLeft)) << t.track.CurrentId();
    t.track.world.StepFrames(3);
    t.track.Swipe("right");
    ASSERT_TRUE(t.Reach(S::WallRunChangeLaneRight));
    // The lane is counted when the crossing starts, not when the hero lands, and it skips the
    // middle lane.
    EXPECT_EQ(t.track.hero->Data.ActualLane, 2);
    t.Leave(S::WallRunChangeLaneRight, 30);
    EXPECT_TRUE(t.Reach(S::WallRunRight)) << t.track.CurrentId();
    EXPECT_GT(t.track.HeroPosition().x, 8.f);
    EXPECT_FALSE(t.Started(S::Die));
}

TEST(HeroWallRun, TheBackOfAPackagedRunWallRefusesASwipeFromTheOuterLanes) {
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "left wall" : "right wall");
        WallRunTrack t;
        AddPackagedWall(left ? 6.f : 9.f, left);
        // Lane index and position are set together so that they agree: lane 0 at 4.5 behind the
        // left wall, lane 2 at 10.5 behind the right one. The swipe then goes towards the middle,
        // into the wall's back.
        t.track.hero->Data.ActualLane = left ? 0 : 2;
        t.track.hero->transform()->SetPosition({left ? 4.5f : 10.5f, HeroTrack::kStandingY, 100.f});
        t.track.world.StepFrames(1);
        // The lane question is asked directly first, then the real swipe is made, so a refusal is
        // checked both as an answer and by its effect.
        EXPECT_FALSE(t.track.hero->CanChangeLane(left
                                                     ? PlexaRunnerEngine::ChangeLaneDirection::Right
                                                     : PlexaRunnerEngine::ChangeLaneDirection::Left,
                                                 false));
        t.track.Swipe(left ? "right" : "left");
        t.track.world.StepFrames(20);
        EXPECT_FALSE(t.Started(S::WallRunLeft));
        EXPECT_FALSE(t.Started(S::WallRunRight));
        EXPECT_FALSE(t.Started(S::Die));
    }
}

TEST(HeroWallRun, ASwipeDownAttacksAnEnemyBelowOnlyWithTheRollAttack) {
    for (const bool rollAttack : {true, false}) {
        SCOPED_TRACE(rollAttack ? "roll attack" : "no roll attack");
        WallRunTrack t;
        t.track.hero->Config->AttackConfig.RollAttack = rollAttack;
        ASSERT_NE(t.RunOnWall(false), nullptr);
        t.track.AddEnemy<VortaEnemyController>("Enemy",
                                               t.track.HeroPosition() + Vector3(0.f, -1.f, 3.f));
        // Clears the states started on the way to the wall, so that the first entry afterwards is
        // the answer to the swipe.
        t.track.started.clear();
        t.track.Swipe("down");
        for (int frame = 0; frame < 6 && t.track.started.empty(); ++frame)
            t.track.world.StepFrames(1);
        // Compares the whole list, so nothing else may start in the same frame. Without the attack
        // the hero rolls off to the left, away from the right wall.
        EXPECT_EQ(t.track.started,
                  std::vector<int>{rollAttack ? S::DropAttack : S::WallRunRollLeft});
    }
}

TEST(HeroWallRun, TheStatesOffTheWallArriveAsTheirQueuedMoveAndTheEnemiesSay) {
    // The values also serve as indexes into the offsets array below, so the two must keep the same
    // order.
    enum class Enemy { None, Up, Front, Left };
    struct Case {
        int state;
        int queued;
        Enemy enemy;
        bool blocked;
        int expected;
    };
    // The same queued move ends differently by the state it leaves. A blocked lane change gives
    // FallJump after the jump, Run after the roll or the fall, and Fall after the crossing. A roll
    // with an enemy in front gives DropAttack after the jump or crossing but FrontAttack after the
    // roll.
    const Case cases[] = {
        {S::WallRunJumpRight, S::Jump, Enemy::Up, false, S::UpAttack},
        {S::WallRunJumpRight, S::Jump, Enemy::None, false, S::Jump},
        {S::WallRunJumpRight, S::Roll, Enemy::Front, false, S::DropAttack},
        {S::WallRunJumpRight, S::Roll, Enemy::None, false, S::Roll},
        {S::WallRunJumpRight, S::ChangeLaneLeft, Enemy::Left, false, S::LeftAttack},
        {S::WallRunJumpRight, S::ChangeLaneLeft, Enemy::None, true, S::FallJump},
        {S::WallRunJumpRight, S::Fall, Enemy::None, false, S::Fall},
        {S::WallRunRollRight, S::Jump, Enemy::Up, false, S::UpAttack},
        {S::WallRunRollRight, S::Roll, Enemy::Front, false, S::FrontAttack},
        {S::WallRunRollRight, S::Roll, Enemy::None, false, S::Roll},
        {S::WallRunRollRight, S::ChangeLaneLeft, Enemy::None, false, S::ChangeLaneLeft},
        {S::WallRunRollRight, S::ChangeLaneLeft, Enemy::None, true, S::Run},
        {S::WallRunRollRight, S::Fall, Enemy::None, false, S::Fall},
        {S::WallRunChangeLaneRight, S::Jump, Enemy::None, false, S::Jump},
        {S::WallRunChangeLaneRight, S::Roll, Enemy::Front, false, S::DropAttack},
        {S::WallRunChangeLaneRight, S::ChangeLaneLeft, Enemy::Left, false, S::LeftAttack},
        {S::WallRunChangeLaneRight, S::ChangeLaneLeft, Enemy::None, true, S::Fall},
        {S::WallRunChangeLaneRight, S::Run, Enemy::None, false, S::Fall},
        {S::WallRunFallRight, S::Jump, Enemy::Up, false, S::Run},
        {S::WallRunFallRight, S::Roll, Enemy::Front, false, S::Run},
        {S::WallRunFallRight, S::ChangeLaneLeft, Enemy::None, false, S::FallChangeLaneLeft},
        {S::WallRunFallRight, S::ChangeLaneLeft, Enemy::Left, false, S::LeftAttack},
        {S::WallRunFallRight, S::ChangeLaneLeft, Enemy::None, true, S::Run},
        {S::WallRunFallRight, S::Shoot, Enemy::None, false, S::Run},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " queued " + std::to_string(c.queued) + " -> " +
                     std::to_string(c.expected));
        WallRunTrack t;
        auto& attack = t.track.hero->Config->AttackConfig;
        attack.JumpAttack = attack.RollAttack = attack.MoveAttack = true;
        if (c.blocked) {
            // Stands 2 units to the hero's left and is 40 long, so it closes the left lane in
            // every row where a change to the left is queued.
            auto* block = t.track.AddObject("Block", ModuleObjectType::Wall,
                                            t.track.HeroPosition() + Vector3(-2.f, 0.f, 0.f),
                                            {1.f, 8.f, 40.f}, "Obstacle");
            block->Config->IsBlockingModuleObject = true;
        }
        t.track.hero->ChangeState(c.state);
        auto* state = t.track.Current();
        ASSERT_EQ(state->Id, c.state);
        // Lets the finish be applied at once, since no frames are stepped in which the transition
        // could run out.
        state->WaitForTransitionToFinish = false;
        // Offsets from the hero by Enemy value: the entry for None is a filler that keeps the
        // indexes aligned. Up is 1.5 above and 7 ahead, Front is 6 ahead, Left is 2.5 to the side
        // and 1 ahead.
        const Vector3 offsets[] = {
            {0.f, 0.f, 0.f}, {0.f, 1.5f, 7.f}, {0.f, 0.f, 6.f}, {-2.5f, 0.f, 1.f}};
        if (c.enemy != Enemy::None)
            t.track.AddEnemy<VortaEnemyController>("Enemy",
                                                   t.track.HeroPosition() + offsets[int(c.enemy)]);
        state->TransitionOnFinish = c.queued;
        t.track.started.clear();
        state->ApplyTransitionOnFinish();
        ASSERT_FALSE(t.track.started.empty());
        // Compares the first state started, as a further one may follow within the same call.
        EXPECT_EQ(t.track.started.front(), c.expected);
    }
}

TEST(HeroWallRun, AFallOffTheWallWhoseStepsOutrunItsWindowStillArrivesOnTheLane) {
    WallRunTrack t;
    ASSERT_NE(t.RunOnWall(true), nullptr);
    t.track.Swipe("right");
    ASSERT_TRUE(t.Reach(S::WallRunFallRight));
    auto* fall = dynamic_cast<VortaWallRunFallPlayerState*>(t.track.Current());
    ASSERT_NE(fall, nullptr);
    // No window at all: only reaching the centre can end the fall.
    fall->MinDestinationX = fall->MaxDestinationX = fall->DestinationLaneXPosition + 100.f;
    // Copied now because the fall state is not to be relied on once the hero has left it, while
    // the centre is still needed for the final check.
    const float centre = fall->DestinationLaneXPosition;
    t.Leave(S::WallRunFallRight, 120);
    EXPECT_TRUE(t.Reach(S::Run));
    EXPECT_NEAR(t.track.HeroPosition().x, centre, 0.1f);
}

TEST(HeroWallRun, TheShadowIsOffOnTheWallAndBackInTheRun) {
    WallRunTrack t;
    auto* character = t.track.hero->CurrentCharacter.Get();
    auto* shadow = t.track.world.Create("Shadow", character->gameObject());
    // The shadow must be assigned before the run is entered, since entering is what switches it
    // off.
    character->Shadow = shadow;
    auto* wallRun = t.RunOnWall(true);
    ASSERT_NE(wallRun, nullptr);
    EXPECT_FALSE(shadow->activeSelf());
    // Taking the distance away from the running state ends the run without a swipe, so the shadow
    // has to return by way of the fall.
    wallRun->WallRunDistance = 0.f;
    ASSERT_TRUE(t.Reach(S::WallRunFallRight));
    t.Leave(S::WallRunFallRight, 120);
    ASSERT_TRUE(t.Reach(S::Run));
    EXPECT_TRUE(shadow->activeSelf());
}

TEST(HeroWallRun, ThePackagedForestWallStillRefusesASwipeIntoIt) {
    WallRunTrack t;
    auto* wall = platform::Object::Instantiate(
        platform::Resources::LoadTemplate("ModuleObjects/Forest/MO_Forest_Wall"));
    ASSERT_NE(wall, nullptr);
    wall->transform()->SetPosition({2.5f, 0.f, 90.f});
    wall->transform()->SetLocalScale({1.f, 1.f, 40.f});
    // Lane 0 at x 4.5 is the outermost on the left, and the wall stands 2 units further out.
    // Neither a lane change nor a wall run may start from the swipe.
    t.track.hero->Data.ActualLane = 0;
    Vector3 at = t.track.HeroPosition();
    at.x = 4.5f;
    t.track.hero->transform()->SetPosition(at);
    t.track.world.StepFrames(1);
    t.track.Swipe("left");
    t.track.world.StepFrames(30);
    EXPECT_FALSE(t.Started(S::WallRunLeft));
    EXPECT_FALSE(t.Started(S::ChangeLaneLeft));
}

}  // namespace
}  // namespace Vorta::testing
