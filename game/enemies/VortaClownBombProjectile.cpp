/*
 * Moves a dropped bomb by hand each frame, down and towards negative z, until it reaches height
 * zero, and destroys it when its lifetime runs out. OnEnable schedules the smoke separately, so it
 * does not depend on the fall.
 */
#include "game/enemies/VortaClownBombProjectile.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaClownBombProjectile, "Vorta.VortaClownBombProjectile") {
    using Vorta::VortaClownBombProjectile;
    type.Field("ShootFX", &VortaClownBombProjectile::ShootFX);
    type.Field("FallSpeed", &VortaClownBombProjectile::FallSpeed);
    type.Field("ProjectileHeight", &VortaClownBombProjectile::ProjectileHeight);
    type.Field("SmokeFX", &VortaClownBombProjectile::SmokeFX);
    type.Field("SmokeDelay", &VortaClownBombProjectile::SmokeDelay);
    type.Field("IsActive", &VortaClownBombProjectile::IsActive);
    // Invoke in OnEnable asks for the method by this name, so both strings must stay the same.
    type.Method("ActiveSmoke", &VortaClownBombProjectile::ActiveSmoke);
}

namespace Vorta {

void VortaClownBombProjectile::OnEnable() {
    VortaEnemyProjectile::OnEnable();
    Invoke("ActiveSmoke", SmokeDelay);
}

// Update does not look at IsAlive: the bomb falls whether or not this has been called.
void VortaClownBombProjectile::StartToRun() {
    IsAlive = true;
}

void VortaClownBombProjectile::Update() {
    if (!IsActive || IsPaused) return;
    const float dt = platform::Time::deltaTime();
    CurrentLifeTime += dt;
    if (CurrentLifeTime >= MaxLifeTime) {
        // Cleared first, so later frames neither count time nor destroy the bomb again.
        IsActive = false;
        SelfDestroy();
        return;
    }
    platform::Transform* own = transform();
    const platform::Vector3 at = own->position();
    // Fall and forward movement stop together, and a bomb that starts at height zero or lower does
    // not move. With FallSpeed 6 and a frame of 0.05 s, a bomb at height 1 goes to 0.7.
    if (at.y > 0.f) own->SetPosition(at + platform::Vector3(0.f, -FallSpeed * dt, -Speed * dt));
}

void VortaClownBombProjectile::ActiveSmoke() {
    if (SmokeFX) SmokeFX->Play(true);
}

}  // namespace Vorta
