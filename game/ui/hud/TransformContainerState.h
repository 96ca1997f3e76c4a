#pragma once

namespace Vorta {

// The presentation step the transformation buttons' container is in.
enum class TransformContainerState : int {
    Discharged = 0,
    MidCharged = 1,
    FullyCharged = 2,
    Transformed = 3,
};

}  // namespace Vorta
