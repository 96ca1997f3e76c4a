/*
 * Moves the chicken up until it reaches ProjectileHeight, then down until it reaches y 0, where it
 * explodes. GoDown holds the phase of the flight, and IsAlive ends it.
 */
#include "game/enemies/VortaJestrikChickenProjectile.h"

#include "game/enemies/BossEnemyState.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaJestrikChickenProjectile, "Vorta.VortaJestrikChickenProjectile") {
    using Vorta::VortaJestrikChickenProjectile;
    type.Field("ProjectileHeight", &VortaJestrikChickenProjectile::ProjectileHeight);
    type.Field("XplosionParticle", &VortaJestrikChickenProjectile::XplosionParticle);
    type.Field("SFXPolloPart2", &VortaJestrikChickenProjectile::SFXPolloPart2);
    type.Field("GoDown", &VortaJestrikChickenProjectile::GoDown);
}

namespace Vorta {

void VortaJestrikChickenProjectile::StartToRun() {
    InitYPos = transform()->position().y;
    VortaJestrikProjectile::StartToRun();
}

void VortaJestrikChickenProjectile::Update() {
    if (IsPaused || !IsAlive) return;
    platform::Transform* own = transform();
    platform::Vector3 at = own->position();
    at.y += (GoDown ? -Speed : Speed) * platform::Time::deltaTime();
    own->SetPosition(at);
    // The turn takes effect on the next frame: a step from 5.9 to 6.2 is kept, and the fall starts
    // from 6.2.
    if (at.y >= ProjectileHeight) GoDown = true;
    if (GoDown && at.y <= 0.f) {
        // Clearing IsAlive makes later updates return early, so the explosion happens once.
        IsAlive = false;
        ActivateExplosion();
    }
}

void VortaJestrikChickenProjectile::ActivateExplosion() {
    // The sound depends on the particle: without one, neither is played.
    if (!XplosionParticle) return;
    XplosionParticle->Play(true);
    BossEnemyState::PlayBossSound(SFXPolloPart2.Get());
}

}  // namespace Vorta
