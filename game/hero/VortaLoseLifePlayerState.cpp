/*
 * Widens the choice of material that shows a hit: besides the configured HitShaderName, three
 * alien effect shaders are accepted. Names must match exactly, including the folder prefix and the
 * case.
 */
#include "game/hero/VortaLoseLifePlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaLoseLifePlayerState, "Vorta.VortaLoseLifePlayerState") {}

namespace Vorta {

platform::Material* VortaLoseLifePlayerState::GetHitMaterial() {
    return FindHitMaterial([this](const std::string& shader) {
        return shader == HitShaderName || shader == ROLLOSAUR_MATERIAL ||
               shader == CRYSTALLOR_MATERIAL || shader == AQUARYX_MATERIAL;
    });
}

}  // namespace Vorta
