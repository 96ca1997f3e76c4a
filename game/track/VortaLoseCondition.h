#pragma once

#include "PlexaRunnerEngine/data/LoseCondition.h"

namespace Vorta {

// The game's lose condition as authored on a level template.
class VortaLoseCondition : public PlexaRunnerEngine::LoseCondition {
    PLATFORM_TYPE(VortaLoseCondition, PlexaRunnerEngine::LoseCondition)
};

}  // namespace Vorta
