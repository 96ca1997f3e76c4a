#include "game/aliens/VortaCrystallorGameCharacter.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaCrystallorGameCharacter, "Vorta.VortaCrystallorGameCharacter") {
    type.Field("UseIkAnimations", &Vorta::VortaCrystallorGameCharacter::UseIkAnimations);
}
