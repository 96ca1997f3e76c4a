#include "PlexaRunnerEngine/track/ModuleGenerator.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ModuleGenerator, "PlexaRunnerEngine.ModuleGenerator") {}

namespace PlexaRunnerEngine {

void ModuleGenerator::Init(bool /*forceLoad*/) {}

void ModuleGenerator::InitLevel(const std::string& /*levelId*/) {}

}  // namespace PlexaRunnerEngine
