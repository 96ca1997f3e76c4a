/*
 * Numbers the lose conditions explicitly, so reordering the names changes no value.
 */
#pragma once

namespace PlexaRunnerEngine {

enum class LoseConditionType : int {
    None = 0,
    Die = 1,
    Time = 2,
    Meters = 3,
    Test = 1000,
};

}  // namespace PlexaRunnerEngine
