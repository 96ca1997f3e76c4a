/*
 * Registers the drop state type, with no fields or behaviour added.
 */
#include "game/hero/VortaDropPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaDropPlayerState, "Vorta.VortaDropPlayerState") {}
