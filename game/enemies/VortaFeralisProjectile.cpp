/*
 * StartToRun marks the shot alive and sets off its effect and sound; until then Update does
 * nothing. Each live, unpaused frame first ages the shot, then moves it along negative z and
 * lowers it by the same step.
 */
#include "game/enemies/VortaFeralisProjectile.h"

#include <algorithm>

#include "game/enemies/FeralisFight.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaFeralisProjectile, "Vorta.VortaFeralisProjectile") {
    using Vorta::VortaFeralisProjectile;
    type.Field("ShootFX", &VortaFeralisProjectile::ShootFX);
    type.Field("ShootSFX", &VortaFeralisProjectile::ShootSFX);
    type.Field("ProjectileHeight", &VortaFeralisProjectile::ProjectileHeight);
}

namespace Vorta {

void VortaFeralisProjectile::StartToRun() {
    IsAlive = true;
    if (ShootFX) ShootFX->SetActive(true);
    PlayFeralisSound(ShootSFX.Get());
}

void VortaFeralisProjectile::Update() {
    if (IsPaused || !IsAlive) return;
    const float dt = platform::Time::deltaTime();
    CurrentLifeTime += dt;
    // Age is checked before the move, so the frame that reaches MaxLifeTime destroys the shot
    // without moving it.
    if (MaxLifeTime <= CurrentLifeTime) {
        SelfDestroy();
        return;
    }
    const float step = Speed * dt;
    platform::Transform* own = transform();
    platform::Vector3 at = own->position();
    // With a step of 0.5, a height of 1.2 and a floor of 1, z drops by 0.5 and the height becomes
    // 1, not 0.7.
    at.z -= step;
    // It sinks as fast as it flies, and stops at its floor rather than a step below it.
    if (at.y > ProjectileHeight) at.y = std::max(at.y - step, ProjectileHeight);
    own->SetPosition(at);
}

}  // namespace Vorta
