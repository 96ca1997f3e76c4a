#pragma once

#include <string>

#include "game/hero/VortaRollAttackPlayerState.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// The roll attack of a character with attack effects of its own.
class VortaCharacterRollAttackPlayerState : public VortaRollAttackPlayerState {
    PLATFORM_TYPE(VortaCharacterRollAttackPlayerState, VortaRollAttackPlayerState)

  public:
    void StartActions() override;
    // For animation events: plays the current character's effect of that id.
    platform::ParticleSystem* ShowParticle(const std::string& particleId);
};

}  // namespace Vorta
