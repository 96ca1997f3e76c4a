/*
 * Sends experience orbs from a source to a point 10 units along x and checks their path, their
 * arrival and their removal. One test follows a straight orb frame by frame; the other flies the
 * packaged, curved orb below a moved and scaled parent. Both count arrivals through the orb's
 * finish callback, which the helper sets before Init starts the flight.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/progression/VortaExperienceObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/loop/Time.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using platform::Vector3;

class VortaExperienceObjectTest : public ::testing::Test {
  protected:
    // An orb sent from `from` to the point 10 along x from it.
    VortaExperienceObject* Send(VortaExperienceObject* orb, Vector3 from) {
        platform::GameObject* source = world.Create("Score");
        source->transform()->SetPosition(from);
        orb->transform()->SetPosition(from);
        orb->FinishMoveToTarget = [this] { ++arrivals; };
        orb->Init(source, from + Vector3{10.f, 0.f, 0.f}, nullptr);
        return orb;
    }
    // Frames until the orb's object is gone, at most `seconds` of them.
    void FlyFor(double seconds) {
        // Measured on the unscaled clock in whole frames, so the flight may run slightly past the
        // given time.
        const double end = platform::Time::unscaledTime() + seconds;
        while (platform::Time::unscaledTime() < end) world.StepFrames(1);
    }

    platform::testing::TestWorld world;
    int arrivals = 0;
};

TEST_F(VortaExperienceObjectTest, AStraightOrbEasesInAndIsGoneTheFrameAfterItArrives) {
    auto* orb = Send(world.Create("Orb")->AddComponent<VortaExperienceObject>(), {0.f, 0.f, 0.f});
    // The orb destroys itself, so the test keeps a handle that turns false instead of a raw
    // pointer.
    platform::Ref<platform::GameObject> object = orb->gameObject();
    world.StepSeconds(0.5);
    // Half a second is the middle of the flight. Easing in along a cosine gives 10 × (1 − cos
    // 45°), about 2.93, where steady motion would already be at 5.
    const float expected = 10.f * (1.f - std::cos(std::numbers::pi_v<float> / 4.f));
    EXPECT_NEAR(orb->transform()->position().x, expected, 0.3f);
    EXPECT_EQ(arrivals, 0);

    // It arrives on the frame after the one that brought it within reach.
    int framesWithin = 0;
    // The time limit keeps an orb that never arrives from hanging the test.
    while (arrivals == 0 && platform::Time::unscaledTime() < 3.0) {
        if (std::abs(orb->transform()->position().x - 10.f) <=
            VortaExperienceObject::ARRIVAL_DISTANCE)
            ++framesWithin;
        world.StepFrames(1);
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(framesWithin, 1);
    ASSERT_TRUE(object);
    // The object is still there on the frame of its arrival and gone on the next, and the callback
    // is not repeated.
    world.StepFrames(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(VortaExperienceObjectTest, ACurvedOrbUnderAMovedScaledParentStillArrives) {
    platform::GameObject* parent = world.Create("Bars");
    parent->transform()->SetPosition({5.f, 5.f, 5.f});
    parent->transform()->SetLocalScale({2.f, 2.f, 2.f});
    platform::GameObject* orbObject = platform::Object::Instantiate(
        platform::Resources::LoadTemplate("UI/Experience/ExperienceOrb"));
    ASSERT_TRUE(orbObject);
    // Passing false keeps the local values, so the parent's offset and doubled scale do act on the
    // orb. A flight that mixed local and world positions would miss its target.
    orbObject->transform()->SetParent(parent->transform(), false);
    auto* orb = orbObject->GetComponent<VortaExperienceObject>();
    ASSERT_TRUE(orb && !orb->linearMovement);
    Send(orb, {1.f, 2.f, 0.f});
    EXPECT_TRUE(orbObject->activeSelf());
    // The duration is picked from a range, so the test checks its bounds and not one value.
    EXPECT_GE(orb->duration, orb->durationRange.x);
    EXPECT_LE(orb->duration, orb->durationRange.y);

    // Waits for the longest possible duration plus half a second, so the outcome does not depend
    // on the duration picked.
    FlyFor(orb->durationRange.y + 0.5);
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace Vorta
