#pragma once

namespace PlexaRunnerEngine {

// Which way a lane change (or a side attack) goes.
enum class ChangeLaneDirection : int { Right = 0, Left = 1, None = 2, Count = 3 };

}  // namespace PlexaRunnerEngine
