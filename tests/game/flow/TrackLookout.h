#pragma once

#include "game/flow/LaneSight.h"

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
class TrackLookout {
  public:
    // `groundY` is the height the hero runs at; `horizon` how many metres ahead to look;
    // `jumpable` the longest gap the hero clears in a jump.
    static LaneSight Look(const PlexaRunnerEngine::PlayerController& hero, int lane, float groundY,
                          float horizon, float jumpable);

  private:
    static void AddThings(float x, float z, float groundY, float horizon, LaneSight& sight);
    static void AddGaps(float x, float z, float groundY, float horizon, float jumpable,
                        LaneSight& sight);
};

}  // namespace Vorta::testing
