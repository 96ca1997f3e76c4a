/*
 * Registers the constant-speed fall whose OnJump does nothing, under its own type name.
 */
#include "PlexaRunnerEngine/hero/FastFallDoubleJumpPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::FastFallDoubleJumpPlayerState,
                  "PlexaRunnerEngine.FastFallDoubleJumpPlayerState") {}
