#include <gtest/gtest.h>

#include "platform/core/Probe.h"
#include "platform/core/Require.h"
#include "platform/core/World.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

// Looks for a probe that is not there each frame, as game code asks for a manager.
class Seeker : public Behaviour {
    PLATFORM_TYPE(Seeker, Behaviour)
    void Update() override {
        Require(World::Current().FindObjectOfType<Probe>())->Ping();
        ++reached;
    }
    int reached = 0;
};

TEST(Require, AnswersWhatWasFoundAndOtherwiseEndsTheCallbackNamingTheMissingType) {
    TestWorld world;
    Probe* probe = world.Create("probe")->AddComponent<Probe>();
    EXPECT_EQ(Require(probe), probe);
    EXPECT_THROW(Require(static_cast<Probe*>(nullptr)), MissingLookup);

    Object::DestroyImmediate(probe->gameObject());
    auto* seeker = world.Create("seeker")->AddComponent<Seeker>();
    world.StepFrames(2);
    EXPECT_EQ(seeker->reached, 0);
    EXPECT_EQ(world.log().Count("[Update] seeker: missing Tests.Probe"), 2);
}

}  // namespace
}  // namespace platform::testing
