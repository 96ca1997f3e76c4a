#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace PlexaRunnerEngine {

// One named effect of a character: an effect in the scene, or a template cloned on first use.
class CharacterParticleConfig : public platform::Behaviour {
    PLATFORM_TYPE(CharacterParticleConfig, platform::Behaviour)

  public:
    std::string Id;
    platform::Ref<platform::ParticleSystem> Particle;
    bool IsPrefab = false;
    platform::Ref<platform::ParticleSystem> CurrentParticle;

    // The effect in use; none without an effect.
    virtual platform::ParticleSystem* GetParticleInstance();
};

}  // namespace PlexaRunnerEngine
