#pragma once

#include "PlexaRunnerEngine/hero/DropPlayerState.h"

namespace Vorta {

// The game's drop: the framework's as it stands.
class VortaDropPlayerState : public PlexaRunnerEngine::DropPlayerState {
    PLATFORM_TYPE(VortaDropPlayerState, PlexaRunnerEngine::DropPlayerState)
};

}  // namespace Vorta
