/*
 * Registers the mode-kind asset with one field, the values member it takes from its base class.
 */
#include "PlexaRunnerEngine/core/GameModeTypeEnum.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::GameModeTypeEnum, "PlexaRunnerEngine.GameModeTypeEnum") {
    type.Field("values", &PlexaRunnerEngine::GameModeTypeEnum::values);
}
