/*
 * Looks up a character's effects by id and plays them. The id leads to a configuration, which
 * supplies the scene effect or its clone, and a step that finds nothing passes none on to the
 * caller.
 */
#include "PlexaRunnerEngine/characters/CharacterParticlesController.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::CharacterParticlesController,
                  "PlexaRunnerEngine.CharacterParticlesController") {
    type.Field("ParticleConfigs",
               &PlexaRunnerEngine::CharacterParticlesController::ParticleConfigs);
}

namespace PlexaRunnerEngine {

CharacterParticleConfig* CharacterParticlesController::GetParticleConfig(
    const std::string& id) const {
    // Without this test an empty id would match a configuration whose own Id was left empty.
    if (id.empty()) return nullptr;
    for (const auto& config : ParticleConfigs)
        if (config && config->Id == id) return config.Get();
    return nullptr;
}

platform::ParticleSystem* CharacterParticlesController::GetParticleInstance(const std::string& id) {
    CharacterParticleConfig* config = GetParticleConfig(id);
    return config ? config->GetParticleInstance() : nullptr;
}

platform::ParticleSystem* CharacterParticlesController::PlayParticle(const std::string& id) {
    platform::ParticleSystem* particle = GetParticleInstance(id);
    if (!particle) return nullptr;
    // Switched on before Play, because the effect's object may have been left inactive.
    particle->gameObject()->SetActive(true);
    particle->Play();
    return particle;
}

}  // namespace PlexaRunnerEngine
