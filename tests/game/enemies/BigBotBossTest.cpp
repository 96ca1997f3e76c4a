/*
 * Plays the boss robot through its life: called in by a trigger, settling ahead of the camera,
 * landing, being hurt through its door and buttons, and taking off. The fixture holds a camera and
 * a calling trigger, and each test fires the trigger, then finds the robot by its tag. From there
 * tests push it into a state or touch it, step the world and look at its position, parts and
 * lives. Delays and offsets are read from the robot's own state templates, so a change to the
 * packaged data does not break the tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlexaRunnerEngine/hero/CameraShake.h"
#include "game/enemies/BossEnemyState.h"
#include "game/enemies/BossStateEnum.h"
#include "game/enemies/BossStatesFactory.h"
#include "game/enemies/InstantiateBossDeadlyStateTriggerModuleObject.h"
#include "game/enemies/InstantiateBossTriggerModuleObject.h"
#include "game/enemies/VortaBigBotBossAdvanceState.h"
#include "game/enemies/VortaBigBotBossController.h"
#include "game/enemies/VortaBigBotBossGoupState.h"
#include "game/flow/VortaGameManager.h"
#include "game/track/BossHurtButtonTrigger.h"
#include "game/ui/hud/UI_ContinueGameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/loop/Application.h"
#include "platform/render/Camera.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {
namespace {

using platform::Vector3;
using S = BossStateEnum;

constexpr const char* kRobot = "Bosses/Boss_BigBot";
// A power of two is exact in floating point, so frame times add up without rounding error.
constexpr float kFrame = 1.f / 32.f;

// The packaged robot called in by its trigger, with the main camera (and its disabled shake)
// at z 100, on frames of 1/32 s.
class BigBot : public ::testing::Test {
  protected:
    BigBot() {
        platform::Application::SetTargetFrameRate(32);
        platform::GameObject* camera = world.Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetPosition({7.5f, 5.f, 100.f});
        camera->AddComponent<platform::Camera>();
        shake = camera->AddComponent<PlexaRunnerEngine::CameraShake>();
        // Off from the start, so that finding it enabled later shows the take-off turned it on.
        shake->SetEnabled(false);
        call = world.Create("CallIn")->AddComponent<InstantiateBossTriggerModuleObject>();
        call->BossPath = kRobot;
    }
    // The pause event belongs to the class, not to this world, so it is lifted here before another
    // test runs.
    ~BigBot() override { VortaGameManager::OnGamePause.Raise(false); }

    // The result is null if the trigger called nothing in, so callers check it or rely on the
    // packaged path. The Ref is looked up again on each call, since a test may have destroyed the
    // earlier robot.
    VortaBigBotBossController* CallIn() {
        call->LaunchTrigger();
        robot = VortaBigBotBossController::Tagged();
        return robot.Get();
    }
    // Gives -1 both for a robot that is gone and for one with no active state.
    int StateId() const { return robot && robot->ActiveStates ? int(robot->ActiveStates->Id) : -1; }
    Vector3 At() const { return robot->transform()->position(); }
    // Gives null if the factory has no template with this id or if it is of another type than T.
    template <class T = BossEnemyState>
    T* Template(S id) const {
        for (const auto& state : robot->BossStatesFactory->BossStatesList)
            if (state && state->Id == id) return dynamic_cast<T*>(state.Get());
        return nullptr;
    }
    // The robot runs into a trigger object of its own.
    void Touch() {
        auto* volume =
            world.Create("Volume")->AddComponent<PlexaRunnerEngine::TriggerModuleObject>();
        // Hands the touch straight to the robot's handler, so no bodies have to meet in the
        // physics.
        robot->CollisionTriggerBehaviour(volume->CollisionReceiverType, volume);
    }
    BossHurtButtonTrigger* Button(int index) const {
        for (auto* button : robot->GetComponentsInChildren<BossHurtButtonTrigger>(true))
            if (button->Index == index) return button;
        return nullptr;
    }

    platform::testing::TestWorld world;
    PlexaRunnerEngine::CameraShake* shake = nullptr;
    InstantiateBossTriggerModuleObject* call = nullptr;
    platform::Ref<VortaBigBotBossController> robot;
};

TEST_F(BigBot, CalledInItStartsBehindTheCameraAndSettlesAheadAtItsOffset) {
    ASSERT_TRUE(CallIn());
    EXPECT_EQ(StateId(), int(S::Advance));
    // z 75 is 25 behind the camera at 100; once settled, the robot is based on 140, which is 40
    // ahead of it.
    EXPECT_EQ(At(), (Vector3{0.f, 15.f, 75.f}));
    EXPECT_FALSE(robot->DoorCollider->enabled());
    const Vector3 offset = Template<VortaBigBotBossAdvanceState>(S::Advance)->OffsetToPlayer;
    world.StepSeconds(10.0);
    EXPECT_EQ(At(), (Vector3{offset.x, offset.y, 140.f + offset.z}));

    // Called in again, it is pulled back behind the camera and moved on: it lands.
    CallIn();
    // The second call keeps x, adds 15 to the height it had settled at and puts z back to 75.
    EXPECT_EQ(At(), (Vector3{offset.x, offset.y + 15.f, 75.f}));
    EXPECT_EQ(StateId(), int(Template(S::Advance)->DefaultTransitionOnFinish));
    EXPECT_EQ(StateId(), int(S::Landing));
    EXPECT_EQ(platform::World::Current().FindObjectsOfType<VortaBigBotBossController>().size(), 1u);

    // No path, or one that loads nothing: nothing is called in.
    for (const char* path : {"", "Bosses/None"}) {
        SCOPED_TRACE(path);
        auto* other = world.Create("Other")->AddComponent<InstantiateBossTriggerModuleObject>();
        other->BossPath = path;
        // The robot must go first, or the lookup by tag would find it and hide that nothing was
        // called in. The CallIn that ends the pass gives the next one a robot to destroy.
        platform::Object::DestroyImmediate(robot->gameObject());
        other->LaunchTrigger();
        EXPECT_FALSE(VortaBigBotBossController::Tagged());
        CallIn();
    }
}

TEST_F(BigBot, ItLandsAtExactlyGroundHeightWithItsDoorOpenAndTakesOffAfterItsDelay) {
    CallIn();
    robot->ChangeState(int(S::Landing));
    robot->transform()->SetPosition({7.5f, 1.f, 140.f});
    // Eight frames are 0.25 s for a drop of 1. Landing on exactly 0 means the last step is cut
    // short at the ground and does not pass it.
    world.StepFrames(8);
    EXPECT_EQ(At(), (Vector3{7.5f, 0.f, 140.f}));
    EXPECT_TRUE(robot->DoorCollider->enabled());
    EXPECT_FALSE(robot->Fire->activeSelf());

    // The take-off waits for its delay, longer across a pause, and rises with dust, shake and
    // thrust.
    Touch();
    ASSERT_EQ(StateId(), int(S::GoUp));
    const float delay = Template<VortaBigBotBossGoupState>(S::GoUp)->Delay;
    world.StepSeconds(delay / 2.f);
    VortaGameManager::OnGamePause.Raise(true);
    world.StepSeconds(1.0);
    VortaGameManager::OnGamePause.Raise(false);
    // The unpaused time now adds up to the delay less two frames, or 0.0625 s. If the paused
    // second had counted, the robot would already be due to rise.
    world.StepSeconds(delay / 2.f - 2.f * kFrame);
    EXPECT_FLOAT_EQ(At().y, 0.f);
    EXPECT_FALSE(shake->enabled());
    EXPECT_FALSE(robot->DustParticle->isPlaying());
    // The rise may begin a frame or so either way, so the loop waits for it, but gives up after 8
    // frames and lets the check below fail.
    int frames = 0;
    while (At().y <= 0.f && frames++ < 8) world.StepFrames(1);
    EXPECT_GT(At().y, 0.f);
    // The shake lasts a few frames: the dust and the shake start with the rise, give or take one.
    world.StepFrames(1);
    EXPECT_TRUE(shake->enabled());
    EXPECT_TRUE(robot->DustParticle->isPlaying());
    EXPECT_TRUE(robot->Fire->activeSelf());
    // Time to climb 300 at the landing velocity and a second to spare: at 30, say, 10 + 1 = 11 s.
    // By then the robot has destroyed itself and the Ref tests false.
    world.StepSeconds(300.0 / robot->BossData.LandingVelocity + 1.0);
    EXPECT_FALSE(robot);
}

TEST_F(BigBot, TheDoorShowsTheInteriorAndOnItsLastLifeTheRobotStopsReacting) {
    for (int lives : {2, 1}) {
        SCOPED_TRACE(lives);
        CallIn();
        robot->ChangeState(int(S::Landing));
        robot->BossData.Lives = lives;
        auto* door = robot->DoorCollider->GetComponent<PlexaRunnerEngine::TriggerModuleObject>();
        ASSERT_TRUE(door);
        door->LaunchTrigger();
        EXPECT_FALSE(robot->DoorCollider->enabled());
        EXPECT_FALSE(robot->Interior->activeSelf());
        EXPECT_TRUE(robot->InteriorModule->activeSelf());
        EXPECT_TRUE(robot->Mesh->activeSelf());
        // The mesh is still there when the door is opened and goes only within these 4 frames.
        world.StepSeconds(0.125);
        EXPECT_FALSE(robot->Mesh->activeSelf());
        Touch();
        // The same touch sends a robot with two lives up, but leaves the one on its last life
        // without a state.
        EXPECT_EQ(StateId(), lives == 1 ? int(S::None) : int(S::GoUp));
        platform::Object::DestroyImmediate(robot->gameObject());
    }
}

TEST_F(BigBot, TwoButtonsInOneStateTakeOneLifeAndAUsedButtonGivesWayToItsSpentCrystal) {
    CallIn();
    robot->ChangeState(int(S::Landing));
    BossHurtButtonTrigger* first = Button(0);
    BossHurtButtonTrigger* second = Button(1);
    ASSERT_TRUE(first && second);
    first->LaunchTrigger();
    second->LaunchTrigger();
    // Counted separately, the two presses would have left 1.
    EXPECT_EQ(robot->BossData.Lives, 2);
    world.StepSeconds(BossHurtButtonTrigger::DISABLE_DELAY + 0.1);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_TRUE(first->CristalDisable->activeSelf());
    // The press that took no life did not use the button up, so it can be pressed again in the
    // next state.
    EXPECT_TRUE(second->gameObject()->activeSelf());
    // The next state counts the next press.
    robot->ChangeState(int(S::GoUp));
    second->LaunchTrigger();
    EXPECT_EQ(robot->BossData.Lives, 1);

    // A continue while it cannot be hurt hides it until its next state.
    UI_ContinueGameController::OnContinueGame.Raise();
    EXPECT_FALSE(robot->ADV1_BossBot->activeSelf());
    robot->ChangeState(int(S::Advance));
    EXPECT_TRUE(robot->ADV1_BossBot->activeSelf());
    // In the new state the robot can be hurt again, so this continue leaves it shown.
    UI_ContinueGameController::OnContinueGame.Raise();
    EXPECT_TRUE(robot->ADV1_BossBot->activeSelf());
}

TEST_F(BigBot, TheDeadlyTriggerCallsTheRobotStraightIntoItsBeatenFlight) {
    auto* deadly =
        world.Create("Deadly")->AddComponent<InstantiateBossDeadlyStateTriggerModuleObject>();
    deadly->BossPath = kRobot;
    // Fired directly because CallIn uses the fixture's ordinary trigger; the robot is then looked
    // up by hand so that StateId and At can read it.
    deadly->LaunchTrigger();
    robot = VortaBigBotBossController::Tagged();
    ASSERT_TRUE(robot);
    EXPECT_EQ(StateId(), int(S::DieAdvance));
    EXPECT_EQ(At().z, 75.f);
    EXPECT_TRUE(robot->DeadExplosions->gameObject()->activeSelf());
    EXPECT_FALSE(robot->Fire->activeSelf());
}

}  // namespace
}  // namespace Vorta::testing
