/*
 * Handles a fireball's hit: the inherited blast and box breaking come first, and a touched barrel
 * then starts a search for further barrels around the projectile. A hit on anything else skips
 * that search and the camera shake.
 */
#include "game/aliens/PyrokinFireBallProjectile.h"

#include "PlexaRunnerEngine/hero/CameraShake.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/track/VortaTNTBarrelModuleObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Camera.h"

PLATFORM_REGISTER(Vorta::PyrokinFireBallProjectile, "Vorta.PyrokinFireBallProjectile") {}

namespace Vorta {

void PyrokinFireBallProjectile::CollisionActions(const platform::Collision& collision) {
    platform::GameObject* touched = collision.gameObject();
    // Without a touched object the projectile is not spent.
    if (!touched) return;
    Blast();
    BreakBox(touched);
    // The collider may sit on a child, so the barrel is looked for up the hierarchy.
    if (auto* barrel = touched->GetComponentInParent<VortaTNTBarrelModuleObject>()) {
        if (!barrel->IsDestroying) barrel->DestroyBarrel();
        DetectAndDestroyTNT();
        platform::Camera* camera = platform::Camera::main();
        if (auto* shake = camera ? camera->GetComponent<PlexaRunnerEngine::CameraShake>() : nullptr)
            shake->SetEnabled(true);
    }
    // Comes last because the area search is centred on the projectile's own position.
    DestroySelf();
}

void PyrokinFireBallProjectile::DetectAndDestroyTNT() {
    for (VortaTNTBarrelModuleObject* barrel : GetTNTInArea())
        if (barrel && !barrel->IsDestroying) barrel->DestroyBarrel();
}

std::vector<VortaTNTBarrelModuleObject*> PyrokinFireBallProjectile::GetTNTInArea() {
    VortaEnemyDetector* detector = HeroDetector();
    if (!detector) return {};
    return detector->EnemiesInArea<VortaTNTBarrelModuleObject>(
        AreaExtents(), transform()->position(), BARREL_LAYER);
}

}  // namespace Vorta
