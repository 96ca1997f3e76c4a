/*
 * Registers the three fields a win condition inherits from its base, each under the name of its
 * member.
 */
#include "PlexaRunnerEngine/data/WinCondition.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::WinCondition, "PlexaRunnerEngine.WinCondition") {
    using PlexaRunnerEngine::WinCondition;
    type.Field("Id", &WinCondition::Id);
    type.Field("Type", &WinCondition::Type);
    type.Field("Quantity", &WinCondition::Quantity);
}
