/*
 * Registers the checker's type name, with no fields of its own.
 */
#include "PlexaRunnerEngine/track/RunnerPerformanceChecker.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::RunnerPerformanceChecker,
                  "PlexaRunnerEngine.RunnerPerformanceChecker") {}
