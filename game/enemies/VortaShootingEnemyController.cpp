/*
 * Makes the shot origin, beam and muzzle effect of a shooting enemy known to the type system by
 * name, and adds no behaviour.
 */
#include "game/enemies/VortaShootingEnemyController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaShootingEnemyController, "Vorta.VortaShootingEnemyController") {
    using Vorta::VortaShootingEnemyController;
    type.Field("ShootSource", &VortaShootingEnemyController::ShootSource);
    type.Field("LaserShoot", &VortaShootingEnemyController::LaserShoot);
    type.Field("ShootParticle", &VortaShootingEnemyController::ShootParticle);
}
