#pragma once

#include "PlexaRunnerEngine/characters/CharacterParticlesController.h"

namespace Vorta {

// The game's characters keep their named effects as the framework does.
class VortaCharacterParticlesController : public PlexaRunnerEngine::CharacterParticlesController {
    PLATFORM_TYPE(VortaCharacterParticlesController,
                  PlexaRunnerEngine::CharacterParticlesController)
};

}  // namespace Vorta
