/*
 * Registers the type under its name and adds no fields or methods.
 */
#include "game/aliens/VortaCharacterParticlesController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaCharacterParticlesController,
                  "Vorta.VortaCharacterParticlesController") {}
