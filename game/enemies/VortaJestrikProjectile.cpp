/*
 * Launches a boss's thrown shot and shows its impact. StartToRun marks the shot alive, then turns
 * on its effect and plays its sound; a collision starts the splash.
 */
#include "game/enemies/VortaJestrikProjectile.h"

#include "game/enemies/BossEnemyState.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaJestrikProjectile, "Vorta.VortaJestrikProjectile") {
    using Vorta::VortaJestrikProjectile;
    type.Field("ShootFX", &VortaJestrikProjectile::ShootFX);
    type.Field("ShootSFX", &VortaJestrikProjectile::ShootSFX);
    type.Field("SplashParticle", &VortaJestrikProjectile::SplashParticle);
}

namespace Vorta {

void VortaJestrikProjectile::StartToRun() {
    IsAlive = true;
    if (ShootFX) ShootFX->SetActive(true);
    BossEnemyState::PlayBossSound(ShootSFX.Get());
}

void VortaJestrikProjectile::OnCollisionEnter(const platform::Collision& collision) {
    // Started ahead of the base handler, so the splash does not depend on what that handler does
    // with the shot.
    if (SplashParticle) SplashParticle->Play(true);
    VortaEnemyProjectile::OnCollisionEnter(collision);
}

}  // namespace Vorta
