#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/Narrowphase.h"

namespace platform::narrowphase {
namespace {

glm::dmat3 TurnedAboutY(double degrees) {
    const double r = glm::radians(degrees);
    return glm::dmat3(Vec3d(std::cos(r), 0.0, -std::sin(r)), Vec3d(0.0, 1.0, 0.0),
                      Vec3d(std::sin(r), 0.0, std::cos(r)));
}

TEST(Narrowphase, ASegmentBesideABoxFindsTheMiddleOfWhatFacesIt) {
    // An upright segment beside a box face, overlapping its height from 0 to 1.
    const WorldShape box = WorldShape::Box(Vec3d(0.0), glm::dmat3(1.0), Vec3d(1.0));
    const CorePoints closest =
        ClosestCores(WorldShape::Capsule({2.0, 0.0, 0.0}, {2.0, 3.0, 0.0}, 0.1), box);
    EXPECT_DOUBLE_EQ(closest.distance, 1.0);
    EXPECT_NEAR(closest.onFirst.y, 0.5, 1e-12);
    EXPECT_NEAR(closest.onSecond.x, 1.0, 1e-12);
    // Slanting past an edge, the nearest point lies strictly inside the segment.
    const CorePoints edge =
        ClosestCores(WorldShape::Capsule({3.0, 0.0, 0.0}, {0.0, 3.0, 0.0}, 0.1), box);
    EXPECT_NEAR(edge.distance, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(glm::length(edge.onFirst - Vec3d(1.5, 1.5, 0.0)), 0.0, 1e-12);
    EXPECT_NEAR(glm::length(edge.onSecond - Vec3d(1.0, 1.0, 0.0)), 0.0, 1e-12);
}

TEST(Narrowphase, TurnedBoxesWhoseBoundsMeetNeedNotTouch) {
    const WorldShape a = WorldShape::Box(Vec3d(0.0), TurnedAboutY(45.0), Vec3d(1.0));
    const double reach = std::sqrt(2.0);
    EXPECT_FALSE(
        Overlap(a, WorldShape::Box({reach + 0.9, 0.0, reach + 0.9}, glm::dmat3(1.0), Vec3d(1.0))));
    EXPECT_TRUE(Overlap(a, WorldShape::Box({reach + 0.9, 0.0, 0.0}, glm::dmat3(1.0), Vec3d(1.0))));
    EXPECT_TRUE(Overlap(
        a, WorldShape::Box({2.0 * reach - 0.01, 0.0, 0.0}, TurnedAboutY(45.0), Vec3d(1.0))));
    EXPECT_FALSE(Overlap(
        a, WorldShape::Box({2.0 * reach + 0.01, 0.0, 0.0}, TurnedAboutY(45.0), Vec3d(1.0))));
}

// Unturned boxes take a shortcut; the same box filed with its axes in another order takes the
// general test, and both must agree exactly, at touching faces and where rounding decides.
TEST(Narrowphase, UnturnedBoxesOverlapExactlyAsTheGeneralTestFinds) {
    // Columns x, y, z in the order y, z, x: the same box with its half sizes moved along.
    const glm::dmat3 reordered(Vec3d(0.0, 1.0, 0.0), Vec3d(0.0, 0.0, 1.0), Vec3d(1.0, 0.0, 0.0));
    const auto asReordered = [&](const WorldShape& box) {
        const Vec3d h = box.halfExtents;
        return WorldShape::Box(box.center, reordered, {h.y, h.z, h.x});
    };
    struct Case {
        const char* name;
        Vec3d center;
        Vec3d half;
        bool overlap;
    };
    // Against a unit cube at the origin (half size 0.5).
    const Case cases[] = {
        {"inside", {0.2, 0.1, -0.3}, Vec3d(0.1), true},
        {"faces touching", {1.0, 0.0, 0.0}, Vec3d(0.5), true},
        {"a hair apart", {std::nextafter(1.0, 2.0), 0.0, 0.0}, Vec3d(0.5), false},
        {"apart below", {0.0, -1.5, 0.0}, Vec3d(0.5), false},
        {"rounded sum touching", {0.1 + 0.2 + 0.5, 0.0, 0.0}, {0.1 + 0.2, 0.5, 0.5}, true},
        {"far down the track", {0.0, 0.0, 1e7 + 1.0}, {0.5, 0.5, 1e7 + 0.5}, true},
    };
    const WorldShape cube = WorldShape::Box(Vec3d(0.0), glm::dmat3(1.0), Vec3d(0.5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WorldShape box = WorldShape::Box(c.center, glm::dmat3(1.0), c.half);
        EXPECT_EQ(Overlap(box, asReordered(cube)), c.overlap);
        EXPECT_EQ(Overlap(box, cube), c.overlap);
        EXPECT_EQ(Overlap(cube, box), c.overlap);
    }
}

TEST(Narrowphase, SweepsStopAtFirstContactHoweverFastAndThinTheTarget) {
    const WorldShape sheet =
        WorldShape::Box({0.0, 0.0, 1000.0}, glm::dmat3(1.0), {5.0, 5.0, 0.001});
    struct Case {
        Vec3d from;
        Vec3d motion;
        double t;
        Vec3d normal;
    };
    const Case cases[] = {
        {{0.0, 0.0, 990.0}, {0.0, 0.0, 100.0}, (9.999 - 0.5) / 100.0, {0.0, 0.0, -1.0}},
        {{0.0, 0.0, 1010.0}, {0.0, 0.0, -20.0}, (9.999 - 0.5) / 20.0, {0.0, 0.0, 1.0}},
        // Grazing the sheet's top edge on the way: the contact sits on the edge.
        {{0.0, 5.3, 990.0}, {0.0, 0.0, 20.0}, (10.0 - 0.001 - 0.4) / 20.0, {0.0, 0.6, -0.8}},
    };
    for (const Case& c : cases) {
        const auto hit = Sweep(WorldShape::Sphere(c.from, 0.5), c.motion, sheet);
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->distance, c.t, 1e-9);
        EXPECT_NEAR(glm::length(hit->normal - c.normal), 0.0, 1e-6);
    }
    // Passing beside it, or moving away from it, finds nothing.
    EXPECT_FALSE(
        Sweep(WorldShape::Sphere({0.0, 5.6, 990.0}, 0.5), {0.0, 0.0, 20.0}, sheet).has_value());
    EXPECT_FALSE(
        Sweep(WorldShape::Sphere({0.0, 0.0, 999.4}, 0.5), {0.0, 0.0, -20.0}, sheet).has_value());
}

}  // namespace
}  // namespace platform::narrowphase
