/*
 * Registers the five mode names with their numbers during static initialisation; a kind added to
 * the enum needs adding here too.
 */
#include "PlexaRunnerEngine/core/GameModeType.h"

#include "platform/core/EnumInfo.h"

namespace {

[[maybe_unused]] const bool gameModeTypeRegistered =
    platform::RegisterEnum<PlexaRunnerEngine::GameModeType>(
        "PlexaRunnerEngine.GameModeType",
        {{"None", 0}, {"Splash", 1}, {"Menu", 2}, {"Gameplay", 3}, {"GameplayInfinite", 4}});

}  // namespace
