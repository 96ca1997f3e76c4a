/*
 * Registers the fall whose OnJump does nothing, under its own type name.
 */
#include "PlexaRunnerEngine/hero/FallDoubleJumpPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::FallDoubleJumpPlayerState,
                  "PlexaRunnerEngine.FallDoubleJumpPlayerState") {}
