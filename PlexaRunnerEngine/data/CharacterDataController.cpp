/*
 * Registers the character data controller under its name, with no fields.
 */
#include "PlexaRunnerEngine/data/CharacterDataController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::CharacterDataController,
                  "PlexaRunnerEngine.CharacterDataController") {}
