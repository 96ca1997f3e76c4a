/*
 * Shows or hides the child object of one distance band and orders bands by their limit.
 */
#include "PlexaRunnerEngine/track/LODConfig.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::LODConfig, "PlexaRunnerEngine.LODConfig") {
    type.Field("MaxDistance", &PlexaRunnerEngine::LODConfig::MaxDistance);
    type.Field("LODTransform", &PlexaRunnerEngine::LODConfig::LODTransform);
}

namespace PlexaRunnerEngine {

int LODConfig::CompareTo(const LODConfig* other) const {
    // LODElement's sort tests for null itself, so it does not rely on this result.
    if (!other) return 1;
    return MaxDistance < other->MaxDistance ? -1 : MaxDistance > other->MaxDistance ? 1 : 0;
}

void LODConfig::EnableLOD() {
    // A band may have no child; showing it then changes nothing.
    if (LODTransform) LODTransform->gameObject()->SetActive(true);
}

void LODConfig::DisableLOD() {
    if (LODTransform) LODTransform->gameObject()->SetActive(false);
}

}  // namespace PlexaRunnerEngine
