/*
 * Registers the booster container with its list of booster references as one field.
 */
#include "PlexaRunnerEngine/data/BoostersContainer.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::BoostersContainer, "PlexaRunnerEngine.BoostersContainer") {
    type.Field("Boosters", &PlexaRunnerEngine::BoostersContainer::Boosters);
}
