/*
 * Launching marks the shot alive and switches on its optional effect object, without calling a
 * base version of the method.
 */
#include "game/enemies/VortaWarloxProjectile.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaWarloxProjectile, "Vorta.VortaWarloxProjectile") {
    type.Field("ShootFX", &Vorta::VortaWarloxProjectile::ShootFX);
}

namespace Vorta {

void VortaWarloxProjectile::StartToRun() {
    IsAlive = true;
    if (ShootFX) ShootFX->SetActive(true);
}

}  // namespace Vorta
