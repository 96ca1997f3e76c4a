/*
 * Registers the fieldless data asset under its name.
 */
#include "PlexaRunnerEngine/core/EmptyAssetObject.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EmptyAssetObject, "PlexaRunnerEngine.EmptyAssetObject") {}
