#include "PlexaRunnerEngine/core/VectorDirection.h"

#include "platform/core/EnumInfo.h"

namespace {

using PlexaRunnerEngine::VectorDirection;

// The aliases come last, so a value is named by its own direction.
[[maybe_unused]] const bool vectorDirectionRegistered =
    platform::RegisterEnum<VectorDirection>("PlexaRunnerEngine.VectorDirection", {{"Front", 0},
                                                                                  {"Back", 1},
                                                                                  {"Left", 2},
                                                                                  {"Right", 3},
                                                                                  {"Up", 4},
                                                                                  {"Down", 5},
                                                                                  {"Lateral", 3},
                                                                                  {"Vertical", 5}});

}  // namespace
