/*
 * Registers the banana projectile's type, adding no fields of its own.
 */
#include "game/enemies/VortaJestrikBananaProjectile.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaJestrikBananaProjectile, "Vorta.VortaJestrikBananaProjectile") {}
