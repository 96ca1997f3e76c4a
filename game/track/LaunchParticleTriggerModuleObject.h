#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// Plays an effect as the hero passes; with AutoDestroy the trigger goes after ParticleTime.
class LaunchParticleTriggerModuleObject : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(LaunchParticleTriggerModuleObject, PlexaRunnerEngine::TriggerModuleObject)

  public:
    platform::Ref<platform::ParticleSystem> Particle;
    bool AutoDestroy = false;
    // Seconds left before the trigger goes.
    float ParticleTime = 0.f;
    bool Launched = false;

    void LaunchTrigger() override;
    void Update() override;
};

}  // namespace Vorta
