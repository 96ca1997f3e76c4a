#pragma once

#include "PlexaRunnerEngine/characters/GameCharacter.h"

namespace Vorta {

class GateModuleObject;

// The game's playable character: the hero's human forms and the aliens' base.
class VortaGameCharacter : public PlexaRunnerEngine::GameCharacter {
    PLATFORM_TYPE(VortaGameCharacter, PlexaRunnerEngine::GameCharacter)

  public:
    // The form's own move through a gate that let it pass; the human forms have none.
    virtual void CollisionWithGate(GateModuleObject* /*gate*/) {}
};

}  // namespace Vorta
