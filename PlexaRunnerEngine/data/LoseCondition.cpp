/*
 * Registers LoseCondition with the platform, listing by name the three fields it inherits, since
 * it declares none itself.
 */
#include "PlexaRunnerEngine/data/LoseCondition.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::LoseCondition, "PlexaRunnerEngine.LoseCondition") {
    using PlexaRunnerEngine::LoseCondition;
    type.Field("Id", &LoseCondition::Id);
    type.Field("Type", &LoseCondition::Type);
    type.Field("Quantity", &LoseCondition::Quantity);
}
