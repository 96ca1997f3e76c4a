#pragma once

#include "PlexaRunnerEngine/hero/LoseLifePlayerState.h"

namespace Vorta {

// The game's lose-life state: the aliens' effect shaders show hits too.
class VortaLoseLifePlayerState : public PlexaRunnerEngine::LoseLifePlayerState {
    PLATFORM_TYPE(VortaLoseLifePlayerState, PlexaRunnerEngine::LoseLifePlayerState)

  public:
    static constexpr const char* ROLLOSAUR_MATERIAL = "Shader Forge/shd_FX_rollosaurrun";
    static constexpr const char* CRYSTALLOR_MATERIAL = "Shader Forge/shd_FX_crystallor";
    static constexpr const char* AQUARYX_MATERIAL = "Shader Forge/shd_FX_aquaryx";

    platform::Material* GetHitMaterial() override;
};

}  // namespace Vorta
