#pragma once

#include "PlexaRunnerEngine/characters/CharacterParticleConfig.h"
#include "platform/core/Ref.h"
#include "platform/render/TrailRenderer.h"

namespace PlexaRunnerEngine {

// A named effect of a character that leaves a trail: the attacks switch it on and off.
class CharacterTrailConfig : public CharacterParticleConfig {
    PLATFORM_TYPE(CharacterTrailConfig, CharacterParticleConfig)

  public:
    platform::Ref<platform::TrailRenderer> Trail;
    platform::Ref<platform::TrailRenderer> CurrentTrail;

    // The trail in use, cloned on first use when it is a template; none without a trail.
    virtual platform::TrailRenderer* GetTrailInstance();
};

}  // namespace PlexaRunnerEngine
