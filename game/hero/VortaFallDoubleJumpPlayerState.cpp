/*
 * Registers the double-jump fall, which adds no fields of its own.
 */
#include "game/hero/VortaFallDoubleJumpPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaFallDoubleJumpPlayerState, "Vorta.VortaFallDoubleJumpPlayerState") {}
