/*
 * Drops a launched bomb along a slanting line and removes it when its time is out. StartToRun sets
 * the flag that Update waits for, so a prepared bomb hangs in place and does not age until then.
 */
#include "game/enemies/VortaWarloxBombProjectile.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaWarloxBombProjectile, "Vorta.VortaWarloxBombProjectile") {
    using Vorta::VortaWarloxBombProjectile;
    type.Field("ShootFX", &VortaWarloxBombProjectile::ShootFX);
    type.Field("ProjectileHeight", &VortaWarloxBombProjectile::ProjectileHeight);
    type.Field("DistanceToGround", &VortaWarloxBombProjectile::DistanceToGround);
    type.Field("GoDown", &VortaWarloxBombProjectile::GoDown);
}

namespace Vorta {

void VortaWarloxBombProjectile::StartToRun() {
    IsAlive = true;
    if (ShootFX) ShootFX->SetActive(true);
}

void VortaWarloxBombProjectile::Update() {
    if (IsPaused || !IsAlive) return;
    const float dt = platform::Time::deltaTime();
    CurrentLifeTime += dt;
    // Checked before the ground test below, so a bomb that has landed still ages and is removed.
    if (MaxLifeTime <= CurrentLifeTime) {
        SelfDestroy();
        return;
    }
    platform::Transform* own = transform();
    platform::Vector3 at = own->position();
    if (at.y <= 0.f) return;
    const float step = Speed * dt;
    // Equal steps down and forward give a 45 degree path: speed 10 over 0.02 s moves 0.2 each way.
    // The last step can end slightly below zero, where the bomb then stays.
    at.y -= step;
    at.z += step;
    own->SetPosition(at);
}

}  // namespace Vorta
