#pragma once

namespace PlexaRunnerEngine {

// What the hero does when he touches a side of a track object.
enum class CollisionAction : int {
    None = 0,
    Block = 1,
    Hurt = 2,
    Return = 3,
    Run = 4,
};

}  // namespace PlexaRunnerEngine
