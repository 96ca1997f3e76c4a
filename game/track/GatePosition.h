#pragma once

namespace Vorta {

// Where a gate stands across the track.
enum class GatePosition : int { None = 0, Right = 1, Left = 2, Center = 3 };

}  // namespace Vorta
