#pragma once

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vorta {

class GateModuleObject;
class VortaCharactersSounds;

// The game's playable character: the hero's human forms and the aliens' base.
class VortaGameCharacter : public PlexaRunnerEngine::GameCharacter {
    PLATFORM_TYPE(VortaGameCharacter, PlexaRunnerEngine::GameCharacter)

  public:
    platform::Ref<platform::GameObject> DropAttackEffect;
    platform::Ref<VortaCharactersSounds> SoundFxList;
    // The wrist device on this model.
    platform::Ref<platform::GameObject> Shiftcore;

    // The base steps, then the equipped item goes on.
    void Init() override;
    virtual void ActiveDropAttackEffect(bool active);
    virtual void ActivateDoubleJumpEffects(bool /*activate*/) {}
    // Uses the first item of the player's entry for this character; a character carries one.
    virtual void CheckItemEquiped();
    // A gate that lets this character through was met.
    virtual void CollisionWithGate(GateModuleObject* /*gate*/) {}
    // The hero entered the state: its sound, when this character has one.
    virtual void PlaySFXForState(int state);
    virtual void PlayCalloutSFX(bool isPositiveSFX);
    virtual void PlaySkillSFX();
    // Voices are recorded in English only: unless the hero's controller allows every language,
    // they play only for an English player.
    virtual bool IsVOAvailable();
    // The current level's environment tint on every material of this model, hidden parts too.
    virtual void ApplyAmbientColor();
};

}  // namespace Vorta
