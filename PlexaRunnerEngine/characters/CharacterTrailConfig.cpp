/*
 * Gives out a character's trail, the scene one or a clone, as the base class does for particles.
 */
#include "PlexaRunnerEngine/characters/CharacterTrailConfig.h"

#include "platform/core/Object.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::CharacterTrailConfig,
                  "PlexaRunnerEngine.CharacterTrailConfig") {
    type.Field("Trail", &PlexaRunnerEngine::CharacterTrailConfig::Trail);
}

namespace PlexaRunnerEngine {

platform::TrailRenderer* CharacterTrailConfig::GetTrailInstance() {
    // The flag is inherited, so one setting decides for both the trail and the particle effect.
    if (!IsPrefab) return Trail.Get();
    if (!CurrentTrail && Trail)
        CurrentTrail = platform::Object::Instantiate(Trail.Get(), transform());
    return CurrentTrail.Get();
}

}  // namespace PlexaRunnerEngine
