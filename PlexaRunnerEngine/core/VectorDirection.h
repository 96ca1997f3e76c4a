#pragma once

namespace PlexaRunnerEngine {

// Where a direction points, as collision normals are classified.
enum class VectorDirection : int {
    Front = 0,
    Back = 1,
    Left = 2,
    Right = 3,
    Up = 4,
    Down = 5,
    Lateral = 3,
    Vertical = 5,
};

}  // namespace PlexaRunnerEngine
