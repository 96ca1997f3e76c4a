/*
 * Gives out a character's particle effect, either the one already in the scene or a clone of a
 * template. IsPrefab picks between the two, and CurrentParticle holds the clone so that later
 * calls return the same one.
 */
#include "PlexaRunnerEngine/characters/CharacterParticleConfig.h"

#include "platform/core/Object.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::CharacterParticleConfig,
                  "PlexaRunnerEngine.CharacterParticleConfig") {
    using PlexaRunnerEngine::CharacterParticleConfig;
    type.Field("Id", &CharacterParticleConfig::Id);
    type.Field("Particle", &CharacterParticleConfig::Particle);
    type.Field("IsPrefab", &CharacterParticleConfig::IsPrefab);
}

namespace PlexaRunnerEngine {

platform::ParticleSystem* CharacterParticleConfig::GetParticleInstance() {
    // A scene effect is returned as it is, and CurrentParticle plays no part.
    if (!IsPrefab) return Particle.Get();
    // The clone hangs under the configuration, so it goes with the character.
    if (!CurrentParticle && Particle)
        CurrentParticle = platform::Object::Instantiate(Particle.Get(), transform());
    return CurrentParticle.Get();
}

}  // namespace PlexaRunnerEngine
