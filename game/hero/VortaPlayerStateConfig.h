#pragma once

#include <string>
#include <vector>

#include "PlexaRunnerEngine/hero/PlayerStateConfig.h"
#include "game/hero/TweakConfigState.h"

namespace Vorta {

// The game's state settings: which characters and skill use a template is meant for, tuning
// values per character, and whether the wrist device may transform during the state.
class VortaPlayerStateConfig : public PlexaRunnerEngine::PlayerStateConfig {
    PLATFORM_TYPE(VortaPlayerStateConfig, PlexaRunnerEngine::PlayerStateConfig)

  public:
    bool UseWithSkill = false;
    bool UseOnlyWithFixedCharacters = false;
    std::vector<std::string> FixedCharacterIdList;
    std::vector<TweakConfigState> TweakConfigParameters;
    bool IsValidStateToTranform = true;
    bool IsValidStateToBackToKade = true;
};

}  // namespace Vorta
