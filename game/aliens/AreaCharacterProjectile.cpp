/*
 * Gives a projectile area damage on contact and at its end. Both paths go through Blast, which
 * asks the hero's detector for the enemies around the projectile's current position and hits each
 * one.
 */
#include "game/aliens/AreaCharacterProjectile.h"

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/track/VortaDestructibleBoxController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::AreaCharacterProjectile, "Vorta.AreaCharacterProjectile") {
    type.Field("AreaRadius", &Vorta::AreaCharacterProjectile::AreaRadius);
}

namespace Vorta {

void AreaCharacterProjectile::CollisionActions(const platform::Collision& collision) {
    platform::GameObject* touched = collision.gameObject();
    if (!touched) return;
    // This blast is separate from the one in DestroySelf below, so an enemy still in range can be
    // hit twice by one contact.
    Blast();
    BreakBox(touched);
    DestroySelf();
}

void AreaCharacterProjectile::DestroySelf() {
    // Keeps a projectile already destroyed from blasting again when a further call arrives.
    if (IsDestroyed) return;
    Blast();
    CharacterProjectile::DestroySelf();
}

std::vector<PlexaRunnerEngine::EnemyController*> AreaCharacterProjectile::GetEnemiesInArea() const {
    VortaEnemyDetector* detector = HeroDetector();
    if (!detector) return {};
    // The detector is given the full size of the box, not half of it: a radius of 10 makes a box
    // 20 wide, centred on the projectile.
    return detector->EnemiesInArea<PlexaRunnerEngine::EnemyController>(
        AreaExtents(), transform()->position(), ENEMY_LAYER);
}

void AreaCharacterProjectile::Blast() const {
    for (PlexaRunnerEngine::EnemyController* enemy : GetEnemiesInArea()) enemy->ShootCollided();
}

void AreaCharacterProjectile::BreakBox(platform::GameObject* touched) {
    if (auto* box = touched->GetComponent<VortaDestructibleBoxController>()) box->GetHurt(1, true);
}

}  // namespace Vorta
