#pragma once

#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// An explosive barrel, set off by the fire alien's fireball.
class VortaTNTBarrelModuleObject : public PlexaRunnerEngine::ModuleObject {
    PLATFORM_TYPE(VortaTNTBarrelModuleObject, PlexaRunnerEngine::ModuleObject)

  public:
    platform::Ref<platform::ParticleSystem> ExplosionParticle;
    // Seconds from the explosion to the removal.
    float destroyDelay = 0.f;
    platform::Ref<platform::GameObject> BarrelMesh;
    platform::Ref<platform::AudioClip> SFX;
    // Set by the explosion, until the barrel is removed.
    bool IsDestroying = false;

    virtual void DestroyBarrel();
    virtual void DestroyThis();
};

}  // namespace Vorta
