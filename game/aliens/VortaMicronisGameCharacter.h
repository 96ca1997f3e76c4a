#pragma once

#include "game/aliens/VortaGameCharacter.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// The tiny alien: its gate takes it underground, where the track goes on below.
class VortaMicronisGameCharacter : public VortaGameCharacter {
    PLATFORM_TYPE(VortaMicronisGameCharacter, VortaGameCharacter)

  public:
    static constexpr const char* TRIGGER_SPECIAL_IN = "SpecialIn";
    static constexpr const char* UNDERGROUND_TAG = "StartUnderground";
    static constexpr float RESPAWN_DELAY = 0.8f;
    static constexpr float FADE_TIME = 0.4f;

    platform::Ref<platform::ParticleSystem> SkillParticles;

    void CollisionWithGate(GateModuleObject* gate) override;
    virtual void DisableFade();
    virtual void ActivateSkillParticle(bool activate);
    // The hero at the underground start, behind a short fade.
    void Respawn();
};

}  // namespace Vorta
