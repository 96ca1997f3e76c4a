#pragma once

#include "game/aliens/VortaGameCharacter.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"
#include "platform/render/ParticleSystem.h"

namespace PlexaRunnerEngine {
class ModuleObject;
}

namespace Vorta {

// The plant alien: it grabs enemies with its tentacles.
class VortaThornakGameCharacter : public VortaGameCharacter {
    PLATFORM_TYPE(VortaThornakGameCharacter, VortaGameCharacter)

  public:
    static constexpr const char* ENEMY_LAYER = "Enemy";
    // The tentacles' grip on an ordinary enemy.
    static constexpr int TENTACLES_ATTACK = 2;

    platform::Ref<platform::GameObject> TentaclesContainer;
    platform::Ref<platform::ParticleSystem> AttackParticle;
    platform::Ref<platform::AudioClip> TentacleSFX;

    // The tentacles come out with the skill's callout.
    void PlaySkillSFX() override;
    // Only an object on the enemy layer is attacked; it is hurt after the delay when it is
    // still there: the sorcerer boss's body sends its boss into the hurt state instead.
    virtual void AttackWithTentacles(PlexaRunnerEngine::ModuleObject* enemy, float delayToDestroy);
    void ShowTentacles();
    void HideTentacles();

  private:
    platform::Routine HurtAfter(platform::Ref<PlexaRunnerEngine::ModuleObject> enemy, float delay);
};

}  // namespace Vorta
