#pragma once

namespace Vorta {

// How many lanes the hero is moved when an object stops or hurts him; None switches it off.
enum class RespawnOffsetLane : int {
    None = -100,
    ThreeLeft = -3,
    TwoLeft = -2,
    OneLeft = -1,
    Zero = 0,
    OneRight = 1,
    TwoRight = 2,
    ThreeRight = 3,
};

}  // namespace Vorta
