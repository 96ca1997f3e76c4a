#pragma once

#include <span>
#include <vector>

#include "game/flow/LaneSight.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/WorldShape.h"

namespace PlexaRunnerEngine {
class PlayerController;
}

namespace Vorta::testing {

// Reads one lane ahead of the hero as a runner's eyes would, only through the physics queries:
// a box along the lane at the hero's height finds the solid things in it, each passed by the
// collision action of the face the hero runs into and its height over the ground (under what
// is high enough, over what is low enough, round the rest); coins are the collectibles' trigger
// volumes in the box; enemies and bosses are there to be struck; down-rays find the gaps in the
// floor. A gap that runs on to the end of the look is the track not yet laid, not a hole, and is
// left out. The hero's own colliders are never reported.
//
// The floor is read every metre on every lane each frame, so the lookout remembers the unturned
// floor boxes its rays found: a metre well inside one that still stands, where it stands now,
// is floor without a ray, exactly as the ray would have found it. Every other metre is cast.
class TrackLookout {
  public:
    // Reads lane i into sights[i]. `groundY` is the height the hero runs at; `horizon` how many
    // metres ahead to look; `jumpable` the longest gap the hero clears in a jump.
    void Look(const PlexaRunnerEngine::PlayerController& hero, float groundY, float horizon,
              float jumpable, std::span<LaneSight> sights);

  private:
    struct KnownFloor {
        platform::Ref<platform::Collider> collider;
        platform::WorldShape shape;
    };

    static void AddThings(float x, float z, float groundY, float horizon, LaneSight& sight);
    void AddGaps(float x, float z, float groundY, float horizon, float jumpable, LaneSight& sight);
    // Whether a down-ray from `from` meets floor.
    bool FloorUnder(const platform::Vector3& from);
    void Remember(const platform::Ref<platform::Collider>& collider);
    // Forgets the floors gone, switched off, turned or behind `z`; measures the rest anew.
    void KeepStandingFloors(float z);

    std::vector<KnownFloor> floors_;
};

}  // namespace Vorta::testing
