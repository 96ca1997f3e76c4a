/*
 * Looks down a track once so that the lookout remembers its floor boxes, alters one floor piece,
 * and looks again to see whether the hole is reported. Both looks must use the same lookout, since
 * a new one would have nothing remembered to get wrong.
 */
#include "game/flow/TrackLookout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "game/hero/HeroTrack.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Vorta::testing {
namespace {

// Reaches past the altered piece, because a gap is reported only once floor shows again behind it.
constexpr float kHorizon = 60.f;
// Decides only whether a hole is to be jumped or avoided, not whether it is reported.
constexpr float kJumpable = 3.f;

bool HasHole(const LaneSight& sight) {
    return std::any_of(sight.hazards.begin(), sight.hazards.end(),
                       [](const TrackHazard& hazard) { return hazard.name == "hole"; });
}

// The lookout keeps the floor boxes its rays found so that it need not cast again where they
// lie: whatever becomes of one afterwards must still be read as the track then stands.
TEST(TrackLookout, AFloorSeenOnceIsReadAsItStandsNow) {
    using platform::GameObject;
    struct Case {
        std::string what;
        std::function<void(GameObject&)> change;
        bool hole;
    };
    const Case cases[] = {
        {"left as it is", [](GameObject&) {}, false},
        {"destroyed", [](GameObject& piece) { platform::Object::DestroyImmediate(&piece); }, true},
        {"its collider switched off",
         [](GameObject& piece) { piece.GetComponent<platform::Collider>()->SetEnabled(false); },
         true},
        {"made a trigger",
         [](GameObject& piece) { piece.GetComponent<platform::Collider>()->SetIsTrigger(true); },
         true},
        {"lowered out of reach",
         [](GameObject& piece) {
             // The down-rays end 2 m below the ground, so a top 10 m down is missed.
             piece.transform()->Translate({0.f, -10.f, 0.f});
         },
         true},
        {"turned across the track",
         [](GameObject& piece) {
             piece.transform()->Rotate({0.f, 90.f, 0.f});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The changes are lasting, so each case gets its own track.
        HeroTrack track(200.f);
        track.SpawnHero();
        TrackLookout lookout;
        std::array<LaneSight, 3> sights;
        lookout.Look(*track.hero, 0.f, kHorizon, kJumpable, sights);
        ASSERT_FALSE(HasHole(sights[1])) << sights[1].Describe();

        // The piece from z 30 to 50, well inside the look.
        platform::RaycastHit hit;
        ASSERT_TRUE(platform::Physics::Raycast({7.5f, 1.f, 40.f}, {0.f, -1.f, 0.f}, hit, 2.f));
        c.change(*hit.gameObject());
        // No frame passes after the change: the queries must show it at once.
        lookout.Look(*track.hero, 0.f, kHorizon, kJumpable, sights);
        EXPECT_EQ(HasHole(sights[1]), c.hole) << sights[1].Describe();
    }
}

}  // namespace
}  // namespace Vorta::testing
