#pragma once

namespace PlexaRunnerEngine {

// How much the device can take. The current priority is the lowest element priority that may
// stay active: at Low everything stays, at High only High elements.
enum class PerformancePriority : int {
    Low = 0,
    Normal = 1,
    High = 2,
};

}  // namespace PlexaRunnerEngine
