#pragma once

#include <string>

namespace PlexaRunnerEngine {

// One row of the pop-up catalogue: which template serves a pop-up id.
struct PopUpData {
    int PopUpType = 0;
    std::string PopUpPath;

    // Rows order by id.
    bool operator<(const PopUpData& other) const { return PopUpType < other.PopUpType; }
};

}  // namespace PlexaRunnerEngine
