/*
 * Checks three small helpers that do not depend on each other: a cubic curve evaluated from
 * control points, a search for a component instance that prefers active objects, and a component
 * that keeps its object alive when its scene is unloaded. Each test fills a TestWorld of its own
 * by hand.
 */
#include <gtest/gtest.h>

#include "game/services/BezierCurve.h"
#include "game/services/DontDestroyObject.h"
#include "game/services/FindHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using platform::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(BezierCurveTest, RunsFromTheFirstToTheFourthPointWithTClamped) {
    platform::testing::TestWorld world;
    auto* curve = world.Create("curve")->AddComponent<BezierCurve>();
    // The fifth point must be ignored. At t = 0.5 the four weights are 1/8, 3/8, 3/8 and 1/8, so x
    // = 9/8 + 3/8 = 1.5, y = 9/8 + 9/8 = 2.25 and z = 6/8 = 0.75.
    curve->points = {{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 6}, {9, 9, 9}};
    struct Case {
        float t;
        Vector3 point;
    };
    for (const Case& c : {Case{0.f, {0, 0, 0}}, Case{1.f, {3, 0, 6}}, Case{-2.f, {0, 0, 0}},
                          Case{5.f, {3, 0, 6}}, Case{0.5f, {1.5f, 2.25f, 0.75f}}}) {
        SCOPED_TRACE(c.t);
        ExpectNear(curve->GetPoint(c.t), c.point);
    }
    // Two points are too few for the cubic, so the last one comes back as it is, not the midpoint
    // {2.5, 3.5, 4.5}. With no points the result is the origin.
    curve->points = {{1, 2, 3}, {4, 5, 6}};
    ExpectNear(curve->GetPoint(0.5f), {4, 5, 6});
    curve->points.clear();
    ExpectNear(curve->GetPoint(0.5f), {0, 0, 0});
}

// A type used by this test alone, so the search can only find instances made here.
class Lonely : public platform::Behaviour {
    PLATFORM_TYPE(Lonely, platform::Behaviour)
};

TEST(FindHelperTest, PrefersAnActiveInstanceThenAnyLoadedOne) {
    platform::testing::TestWorld world;
    EXPECT_EQ(FindHelper::FindInstance<Lonely>(), nullptr);

    platform::GameObject* hidden = world.Create("hidden");
    auto* inactive = hidden->AddComponent<Lonely>();
    hidden->SetActive(false);
    EXPECT_EQ(FindHelper::FindInstance<Lonely>(), inactive);
    EXPECT_EQ(FindHelper::FindInstance(platform::TypeOf<Lonely>()), inactive);

    auto* active = world.Create("shown")->AddComponent<Lonely>();
    // A later active instance does not displace the first, and the inactive one, though older than
    // both, is now passed over.
    world.Create("second")->AddComponent<Lonely>();
    EXPECT_EQ(FindHelper::FindInstance<Lonely>(), active);
}

TEST(DontDestroyObjectTest, ItsObjectSurvivesASceneLoad) {
    platform::testing::TestWorld world;
    platform::GameObject* kept = world.Create("kept");
    kept->AddComponent<DontDestroyObject>();
    // A Ref turns false once its object is destroyed, so it can be tested after the unload, when a
    // raw pointer to the lost object could not.
    platform::Ref<platform::GameObject> keptRef(kept), lostRef(world.Create("lost"));

    platform::World& scenes = world.world();
    // Remembered now, because activeScene changes as soon as the new scene takes over, and the old
    // one is unloaded only after that.
    const int scene = scenes.activeScene();
    scenes.SetActiveScene(scenes.CreateScene("next", "", 1));
    scenes.UnloadScene(scene);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(lostRef);
    EXPECT_EQ(kept->scene(), platform::World::kKeptScene);
}

}  // namespace
}  // namespace Vorta
