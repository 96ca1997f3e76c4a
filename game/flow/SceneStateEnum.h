#pragma once

namespace Vorta {

// The steps of a scene switch, in the order a switch walks them.
enum class SceneStateEnum : int {
    Reset = 0,
    Preload = 1,
    Load = 2,
    Unload = 3,
    Postload = 4,
    Ready = 5,
    Run = 6,
    Count = 7,
};

}  // namespace Vorta
