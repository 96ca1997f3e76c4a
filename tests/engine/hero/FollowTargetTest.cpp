/*
 * Checks a camera that eases towards a target's position plus an offset, towards a rotation and
 * towards a field of view, each at a rate of its own. The fixture sets the goals and steps one
 * frame, so the tests start from a follow that is already running. They then change goals or
 * rates, step frames and compare the camera with the interpolation worked out by hand. The last
 * test builds its own world, because it needs a follow that has not yet had a frame.
 */
#include <gtest/gtest.h>

#include "PlexaRunnerEngine/hero/FollowTarget.h"
#include "platform/core/Transform.h"
#include "platform/loop/Application.h"
#include "platform/loop/Time.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vectors.h"
#include "platform/render/Camera.h"
#include "platform/testing/TestWorld.h"

namespace PlexaRunnerEngine {
namespace {

using platform::Vector3;

class FollowTargetTest : public ::testing::Test {
  protected:
    FollowTargetTest() {
        // A frame then lasts 0.025 s, so a rate of 4 covers a tenth of the way per frame and a
        // rate of 40 covers all of it.
        platform::Application::SetTargetFrameRate(40);
        target = world.Create("Hero");
        platform::GameObject* cameraObject = world.Create("Camera");
        camera = cameraObject->AddComponent<platform::Camera>();
        camera->SetFieldOfView(60.f);
        follow = cameraObject->AddComponent<FollowTarget>();
        follow->Target = target;
        follow->Offset = {0.f, 3.f, -6.f};
        follow->Rotation = {20.f, 0.f, 0.f};
        // Differs from the camera's 60, so any zooming shows.
        follow->FOV = 70.f;
        follow->FollowSpeed = 4.f;
        world.StepFrames(1);
    }

    platform::testing::TestWorld world;
    platform::GameObject* target = nullptr;
    platform::Camera* camera = nullptr;
    FollowTarget* follow = nullptr;
};

TEST_F(FollowTargetTest, EasesEachGoalByItsShareOfTheFrame) {
    EXPECT_EQ(follow->Camera.Get(), camera);
    EXPECT_EQ(follow->DefaultOffset, Vector3(0.f, 3.f, -6.f));
    target->transform()->SetPosition({0.f, 0.f, 10.f});
    // Read after the fixture's frame, which has already moved the camera part of the way.
    const Vector3 before = follow->transform()->position();
    const platform::Quaternion turnedBefore = follow->transform()->rotation();
    world.StepFrames(1);
    const float dt = platform::Time::deltaTime();
    // The target at z 10 plus the offset 0, 3, -6.
    const Vector3 goal{0.f, 3.f, 4.f};
    EXPECT_NEAR(
        platform::Distance(follow->transform()->position(), platform::Lerp(before, goal, dt * 4.f)),
        0.f, 1e-4f);
    // The turn goes at a rate of 10, a default the fixture does not touch, so one frame covers a
    // quarter of the remaining angle.
    EXPECT_NEAR(
        platform::Angle(follow->transform()->rotation(),
                        platform::Slerp(turnedBefore, platform::Euler(20.f, 0.f, 0.f), dt * 10.f)),
        0.f, 1e-2f);
    // Without a rate the field of view stays where it is.
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.f);

    // At 40 times 0.025 the share is 1, so both the zoom and the move land on their goals in this
    // single frame.
    follow->ChangeCameraFOV(90.f, 40.f);
    follow->FollowSpeed = 40.f;
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 90.f);
    EXPECT_NEAR(platform::Distance(follow->transform()->position(), goal), 0.f, 1e-5f);
}

TEST_F(FollowTargetTest, OffsetsAddUpUntilTheDefaultsComeBack) {
    // True adds to the current offset: -6 - 5 - 5 gives -16. False, used at the end, replaces it.
    follow->ChangeCameraOffset({0.f, 0.f, -5.f}, true);
    follow->ChangeCameraOffset({0.f, 0.f, -5.f}, true);
    EXPECT_EQ(follow->Offset, Vector3(0.f, 3.f, -16.f));
    follow->ChangeCameraRotation({5.f, 0.f, 0.f}, 3.f);
    follow->ChangeCameraFOV(50.f, 0.5f);
    // Only the goals come back; the rates passed along with the changes, 3 and 0.5, stay in force.
    follow->RestorePosition();
    EXPECT_EQ(follow->Offset, Vector3(0.f, 3.f, -6.f));
    EXPECT_EQ(follow->Rotation, Vector3(20.f, 0.f, 0.f));
    EXPECT_FLOAT_EQ(follow->FOV, 70.f);
    EXPECT_FLOAT_EQ(follow->RotationFactor, 3.f);
    EXPECT_FLOAT_EQ(follow->FOVFactor, 0.5f);
    follow->ChangeCameraOffset({1.f, 1.f, 1.f}, false);
    EXPECT_EQ(follow->Offset, Vector3(1.f, 1.f, 1.f));
}

TEST_F(FollowTargetTest, ACancelledLerpHoldsThePositionWhileTurningAndZooming) {
    follow->CancelPositionLerp(true);
    // Zooming needs a rate. With 2 the first frame covers 0.05 of the way from 60 to 70, which
    // gives 60.5.
    follow->FOVFactor = 2.f;
    target->transform()->SetPosition({0.f, 0.f, 10.f});
    const Vector3 held = follow->transform()->position();
    const float angle =
        platform::Angle(follow->transform()->rotation(), platform::Euler(20.f, 0.f, 0.f));
    world.StepFrames(5);
    EXPECT_EQ(follow->transform()->position(), held);
    EXPECT_LT(platform::Angle(follow->transform()->rotation(), platform::Euler(20.f, 0.f, 0.f)),
              angle);
    EXPECT_GT(camera->fieldOfView(), 60.f);
    follow->CancelPositionLerp(false);
    world.StepFrames(1);
    EXPECT_NE(follow->transform()->position(), held);
}

// A camera whose follow is switched on late, as the run's is: goals changed and restored before
// its first frame come back as authored, not as zero nor as the changed values.
TEST(FollowTargetSwitchedOnLate, RestoresTheAuthoredGoalsBeforeAndAfterItsFirstFrame) {
    platform::testing::TestWorld world;
    platform::GameObject* cameraObject = world.Create("Camera");
    auto* follow = cameraObject->AddComponent<FollowTarget>();
    // Switched off before any frame has run, so the frame stepped below passes without the follow
    // taking part.
    follow->SetEnabled(false);
    follow->Offset = {0.f, 3.f, -6.f};
    follow->Rotation = {20.f, 0.f, 0.f};
    follow->FOV = 70.f;
    world.StepFrames(1);

    follow->ChangeCameraOffset({0.f, 0.f, -5.f}, true);
    follow->ChangeCameraRotation({5.f, 0.f, 0.f}, 3.f);
    follow->ChangeCameraFOV(50.f, 0.5f);
    follow->RestorePosition();
    const auto expectAuthored = [follow] {
        EXPECT_EQ(follow->Offset, Vector3(0.f, 3.f, -6.f));
        EXPECT_EQ(follow->Rotation, Vector3(20.f, 0.f, 0.f));
        EXPECT_FLOAT_EQ(follow->FOV, 70.f);
    };
    expectAuthored();

    // The offset now stands at z -11 when the follow gets its first frame; that frame must not
    // take -11 for the default.
    follow->ChangeCameraOffset({0.f, 0.f, -5.f}, true);
    follow->SetEnabled(true);
    world.StepFrames(1);
    follow->RestorePosition();
    expectAuthored();
}

}  // namespace
}  // namespace PlexaRunnerEngine
