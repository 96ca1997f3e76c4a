/*
 * Tables the swipe EnemyHunter::Approach picks for a hero's lane, a list of enemies and the
 * hazards in the three lanes. Approach is static and takes all of this as arguments, so the cases
 * run without a game, a world or a physics query. Lanes and Avoid build the sights, and one speed
 * serves every case, leaving lanes and distances to decide between a side attack, a lane change
 * and no swipe.
 */
#include "game/flow/EnemyHunter.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Vorta::testing {
namespace {

using Gesture = vorta_app::ScriptEvent::Kind;
using Foe = EnemyHunter::Foe;

// At 14 metres a second an enemy 4 m ahead is about 0.3 s away and counts as level, one at 10 m
// (0.7 s) is too near for a lane change, and one at 25 m (1.8 s) leaves room for it.
constexpr float kSpeed = 14.f;

// The three lanes with `hazards` added to the lane each names.
std::array<LaneSight, 3> Lanes(const std::vector<std::pair<int, TrackHazard>>& hazards = {}) {
    std::array<LaneSight, 3> sights;
    for (int lane = 0; lane < 3; ++lane) sights[size_t(lane)].lane = lane;
    // The lane indexes the array unchecked, so it must be 0 to 2. Hazards keep the order given,
    // and LaneSight's searches need the nearest first.
    for (const auto& [lane, hazard] : hazards) sights[size_t(lane)].hazards.push_back(hazard);
    return sights;
}

TrackHazard Avoid(float near, float far) {
    return {.near = near, .far = far, .answer = TrackAnswer::Avoid, .name = "shot"};
}

TEST(EnemyHunterTest, ApproachesTheNearestEnemyItCanStillStrike) {
    struct Case {
        std::string what;
        int lane;
        std::vector<Foe> foes;
        std::array<LaneSight, 3> sights;
        std::optional<Gesture> swipe;
    };
    const Case cases[] = {
        {"one in his own lane is rolled into where it stands",
         1,
         {{1, 5.f, 7.f}},
         Lanes(),
         std::nullopt},
        {"one level with the lane on his left: a side attack",
         1,
         {{0, 4.f, 6.f}},
         Lanes(),
         Gesture::SwipeLeft},
        {"one level with the lane on his right: a side attack",
         1,
         {{2, 0.5f, 2.5f}},
         Lanes(),
         Gesture::SwipeRight},
        {"a shot on the way in that lane: he waits",
         1,
         {{2, 4.f, 6.f}},
         Lanes({{2, Avoid(2.f, 2.6f)}}),
         std::nullopt},
        {"a shot beyond the enemy does not hold him",
         1,
         {{2, 4.f, 6.f}},
         Lanes({{2, Avoid(9.f, 9.6f)}}),
         Gesture::SwipeRight},
        {"one further ahead: into its lane", 1, {{0, 25.f, 27.f}}, Lanes(), Gesture::SwipeLeft},
        {"two lanes away: a first change towards it",
         0,
         {{2, 30.f, 32.f}},
         Lanes(),
         Gesture::SwipeRight},
        {"too near to settle in front of, not yet level: nothing",
         1,
         {{2, 10.f, 12.f}},
         Lanes(),
         std::nullopt},
        {"two lanes away and too near: the next one is sought",
         0,
         {{2, 10.f, 12.f}, {1, 30.f, 32.f}},
         Lanes(),
         Gesture::SwipeRight},
        {"something to go round before it in its lane: he waits",
         1,
         {{0, 25.f, 27.f}},
         Lanes({{0, Avoid(12.f, 14.f)}}),
         std::nullopt},
        {"his own lane not open for a change: he waits",
         1,
         {{0, 25.f, 27.f}},
         Lanes({{1, Avoid(-1.f, 1.f)}}),
         std::nullopt},
        {"no enemy: nothing", 1, {}, Lanes(), std::nullopt},
        {"off the lanes: nothing", -1, {{0, 25.f, 27.f}}, Lanes(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An expected nullopt matches only when no swipe is returned. A mismatch doesn't stop the
        // loop, so the later cases still run.
        EXPECT_EQ(EnemyHunter::Approach(c.lane, c.foes, c.sights, kSpeed), c.swipe);
    }
}

}  // namespace
}  // namespace Vorta::testing
