/*
 * Checks how a TrailRenderer gathers points from its moving object, drops them with age, and has
 * none after a clear or while not emitting. The fixture owns a world with one object carrying a
 * trail, and Run moves that object frame by frame.
 */
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/render/TrailRenderer.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

class Trail : public ::testing::Test {
  protected:
    // Moves the object `step` metres along z per frame for `frames` frames.
    void Run(int frames, float step) {
        // The move comes before the step, so the frame samples the new place: three frames of 1
        // record z = 1, 2 and 3, not the start at 0.
        for (int i = 0; i < frames; ++i) {
            object_->transform()->Translate(Vector3(0, 0, step));
            world_.StepFrames(1);
        }
    }

    TestWorld world_;
    // Members are initialised in declaration order: this needs world_, and trail_ needs this.
    GameObject* object_ = world_.Create("hero");
    TrailRenderer* trail_ = object_->AddComponent<TrailRenderer>();
};

TEST_F(Trail, SamplesTheMovingObjectAndForgetsPointsOlderThanItsTime) {
    trail_->SetTime(0.5f);
    Run(3, 1.f);
    ASSERT_EQ(trail_->positionCount(), 3);
    EXPECT_EQ(trail_->GetPosition(0), Vector3(0, 0, 1));
    EXPECT_EQ(trail_->GetPosition(2), Vector3(0, 0, 3));
    // One past the last of the three points reads as the zero vector.
    EXPECT_EQ(trail_->GetPosition(3), Vector3(0.f));

    Run(5, 0.01f);
    EXPECT_EQ(trail_->positionCount(), 3) << "moves shorter than minVertexDistance add nothing";
    world_.StepSeconds(0.5);
    ASSERT_EQ(trail_->positionCount(), 1) << "the old points faded; it starts again from here";
    EXPECT_EQ(trail_->GetPosition(0), object_->transform()->position());
}

TEST_F(Trail, ClearAndNotEmittingLeaveNoPoints) {
    Run(4, 1.f);
    trail_->Clear();
    EXPECT_EQ(trail_->positionCount(), 0);
    trail_->SetEmitting(false);
    Run(4, 1.f);
    EXPECT_EQ(trail_->positionCount(), 0);
    trail_->SetEmitting(true);
    // The object moved on while emission was off, yet only this frame's point appears.
    Run(1, 1.f);
    EXPECT_EQ(trail_->positionCount(), 1);
}

}  // namespace
}  // namespace platform::testing
