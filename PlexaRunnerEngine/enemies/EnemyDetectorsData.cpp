/*
 * Registers the fields of a detector entry by name with the platform's type system; the entry is
 * plain data without behaviour of its own.
 */
#include "PlexaRunnerEngine/enemies/EnemyDetectorsData.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyDetectorsData, "PlexaRunnerEngine.EnemyDetectorsData") {
    using PlexaRunnerEngine::EnemyDetectorsData;
    type.Field("ZPositionTrigger", &EnemyDetectorsData::ZPositionTrigger);
    type.Field("State", &EnemyDetectorsData::State);
    type.Field("IsActive", &EnemyDetectorsData::IsActive);
    type.Field("IsDestructible", &EnemyDetectorsData::IsDestructible);
}
