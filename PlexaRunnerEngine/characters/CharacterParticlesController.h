#pragma once

#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterParticleConfig.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace PlexaRunnerEngine {

// A character's named effects.
class CharacterParticlesController : public platform::Behaviour {
    PLATFORM_TYPE(CharacterParticlesController, platform::Behaviour)

  public:
    std::vector<platform::Ref<CharacterParticleConfig>> ParticleConfigs;

    // The first configuration with that id; none for an empty id.
    virtual CharacterParticleConfig* GetParticleConfig(const std::string& id) const;
    // That configuration's effect in use; none without the configuration.
    virtual platform::ParticleSystem* GetParticleInstance(const std::string& id);
    // Switches the effect of that id on and plays it; none when there is no such effect.
    virtual platform::ParticleSystem* PlayParticle(const std::string& id);
};

}  // namespace PlexaRunnerEngine
