/*
 * Checks that ApplicationObjects hands out one shared object per type while a TestWorld is alive,
 * and keeps nothing once it is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/loop/ApplicationObjects.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

struct Counter {
    int count = 0;
};
struct Other {
    int count = 0;
};

TEST(ApplicationObjects, OneSharedObjectPerTypeForAsLongAsTheEngineRuns) {
    std::optional<TestWorld> world(std::in_place);
    std::shared_ptr<Counter> first = ApplicationObjects::Get<Counter>();
    first->count = 3;
    EXPECT_EQ(ApplicationObjects::Get<Counter>(), first);
    EXPECT_EQ(ApplicationObjects::Get<Other>()->count, 0) << "each type its own";
    world->StepFrames(2);
    EXPECT_EQ(ApplicationObjects::Get<Counter>()->count, 3);

    // Ends the world mid-test; first still owns its Counter, so the count of 3 stays readable.
    world.reset();
    EXPECT_EQ(first->count, 3) << "a holder keeps its object";
    // Both results stay alive during the comparison, so different addresses mean two separate
    // objects.
    EXPECT_NE(ApplicationObjects::Get<Counter>(), ApplicationObjects::Get<Counter>())
        << "no engine: nothing is kept";
    TestWorld next;
    EXPECT_EQ(ApplicationObjects::Get<Counter>()->count, 0) << "a new engine starts without";
}

}  // namespace
}  // namespace platform::testing
