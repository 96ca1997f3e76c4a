/*
 * Registers the quiet configuration manager by name, with no fields listed.
 */
#include "PlexaRunnerEngine/core/ConfigManagerAux.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ConfigManagerAux, "PlexaRunnerEngine.ConfigManagerAux") {}
