/*
 * Explodes the barrel in two stages: DestroyBarrel marks it, plays the effect and sound and hides
 * the mesh, then a delayed call reaches DestroyThis, which removes the whole object.
 */
#include "game/track/VortaTNTBarrelModuleObject.h"

#include "PlexaRunnerEngine/core/SoundManager.h"
#include "game/flow/VortaGameManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaTNTBarrelModuleObject, "Vorta.VortaTNTBarrelModuleObject") {
    using Vorta::VortaTNTBarrelModuleObject;
    type.Field("ExplosionParticle", &VortaTNTBarrelModuleObject::ExplosionParticle);
    type.Field("destroyDelay", &VortaTNTBarrelModuleObject::destroyDelay);
    type.Field("BarrelMesh", &VortaTNTBarrelModuleObject::BarrelMesh);
    type.Field("SFX", &VortaTNTBarrelModuleObject::SFX);
    type.Method("DestroyThis", &VortaTNTBarrelModuleObject::DestroyThis);
}

namespace Vorta {

void VortaTNTBarrelModuleObject::DestroyBarrel() {
    IsDestroying = true;
    if (ExplosionParticle) ExplosionParticle->Play(true);
    if (SFX) {
        // Without a game manager or a sound manager the explosion goes on silently.
        VortaGameManager* game = VortaGameManager::Instance();
        if (auto* sound = game ? game->SoundManager() : nullptr) sound->PlaySound(SFX.Get());
    }
    if (BarrelMesh) BarrelMesh->SetActive(false);
    // The method is named by text, so this must match the name registered above. Until the delay
    // ends the object stays in the scene without its mesh.
    Invoke("DestroyThis", destroyDelay);
}

void VortaTNTBarrelModuleObject::DestroyThis() {
    platform::Object::Destroy(gameObject());
}

}  // namespace Vorta
