#pragma once

#include "PlexaRunnerEngine/hero/PlayerControllerData.h"

namespace PlexaRunnerEngine {

// Where a sideways move ends: the next lane's centre and the arrival window around it.
struct LaneDestination {
    float X = 0.f;
    float MinX = 0.f;
    float MaxX = 0.f;

    // Moves the hero's lane one step (right, else left), keeping the one he leaves.
    static LaneDestination Advance(PlayerControllerData& data, bool right, float offset) {
        data.PreviousLane = data.ActualLane;
        data.ActualLane += right ? 1 : -1;
        const float x = data.LaneX(data.ActualLane);
        return {x, x - offset, x + offset};
    }
};

}  // namespace PlexaRunnerEngine
