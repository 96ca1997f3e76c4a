#pragma once

#include <string_view>

namespace PlexaRunnerEngine {

// The framework's own constants; the game reports its own version.
struct Constants {
    static constexpr std::string_view GAME_VERSION = "0.0.1";
    static constexpr std::string_view APP_URL = "";
    static constexpr std::string_view APP_LINK = "";
};

}  // namespace PlexaRunnerEngine
