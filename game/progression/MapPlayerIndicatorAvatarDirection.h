#pragma once

namespace Vorta {

// The avatar's poses; there is none facing down.
enum class MapPlayerIndicatorAvatarDirection : int {
    Right = 0,
    RightUp = 1,
    Up = 2,
    LeftUp = 3,
    Left = 4,
};

}  // namespace Vorta
