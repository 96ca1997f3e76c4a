/*
 * Registers the fast fall after a double jump, whose behaviour is inherited from the framework.
 */
#include "game/hero/VortaFastFallDoubleJumpPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaFastFallDoubleJumpPlayerState,
                  "Vorta.VortaFastFallDoubleJumpPlayerState") {}
