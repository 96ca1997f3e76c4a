#pragma once

#include "PlexaRunnerEngine/characters/GameCharacter.h"

namespace Vorta {

// The game's playable character: the hero's human forms and the aliens' base.
class VortaGameCharacter : public PlexaRunnerEngine::GameCharacter {
    PLATFORM_TYPE(VortaGameCharacter, PlexaRunnerEngine::GameCharacter)
};

}  // namespace Vorta
