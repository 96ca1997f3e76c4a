/*
 * Loads the projectile template named in the enemy's config, copies it and puts the copy at the
 * shooter's ShootSource. A copy of the muzzle effect plays at the same point and the laser object
 * is switched off. From there the shot is moved by its own Update, so nothing here sets its speed
 * or lifetime.
 */
#include "game/enemies/VortaEnemyShootState.h"

#include "game/enemies/VortaEnemyProjectile.h"
#include "game/enemies/VortaShootingEnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaEnemyShootState, "Vorta.VortaEnemyShootState") {}

namespace Vorta {

void VortaEnemyShootState::StartState() {
    const auto* config = Config();
    // An enemy without a config or projectile name fires nothing.
    if (!config || config->ShootConfig.Projectile.empty()) return;
    platform::GameObject* source =
        platform::Resources::LoadTemplate(ProjectilesPath + config->ShootConfig.Projectile);
    auto* original = source ? source->GetComponent<VortaEnemyProjectile>() : nullptr;
    if (!original) return;
    auto* shot = platform::Object::Instantiate(original);
    auto* shooter = dynamic_cast<VortaShootingEnemyController*>(EnemyController.Get());
    platform::Transform* muzzle = shooter ? shooter->ShootSource.Get() : nullptr;
    if (!muzzle) return;
    if (platform::ParticleSystem* flash = shooter->ShootParticle.Get()) {
        auto* copy = platform::Object::Instantiate(flash);
        // Detached from any parent before it is placed, so the effect stays at the firing point
        // while the enemy moves on.
        copy->transform()->SetParent(nullptr);
        copy->transform()->SetPosition(muzzle->position());
        copy->gameObject()->SetActive(true);
        copy->Play(true);
    }
    if (shooter->LaserShoot) shooter->LaserShoot->SetActive(false);
    shot->transform()->SetPosition(muzzle->position());
}

}  // namespace Vorta
