#pragma once

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vorta {

class GateModuleObject;

// The game's playable character: the hero's human forms and the aliens' base.
class VortaGameCharacter : public PlexaRunnerEngine::GameCharacter {
    PLATFORM_TYPE(VortaGameCharacter, PlexaRunnerEngine::GameCharacter)

  public:
    platform::Ref<platform::GameObject> DropAttackEffect;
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
};

}  // namespace Vorta
