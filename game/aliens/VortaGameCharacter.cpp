#include "game/aliens/VortaGameCharacter.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaGameCharacter, "Vorta.VortaGameCharacter") {}
