#pragma once

#include <string>

#include "PlexaRunnerEngine/track/ModuleGenerator.h"

namespace Vorta {

// The game's generator: before a level starts it loads the templates of the level's modules
// and of the track objects they can place, a few per frame.
class VortaModuleGenerator : public PlexaRunnerEngine::ModuleGenerator {
    PLATFORM_TYPE(VortaModuleGenerator, PlexaRunnerEngine::ModuleGenerator)

    bool PreloadAllEnvironmentMOs = true;
    // Track-object templates loaded per frame by the preload.
    int MaxPreloadPerFrame = 10;

    using ModuleGenerator::InitLevel;
    void InitLevel(const std::string& levelId) override;
    // Ends by starting the level.
    platform::Routine LoadAllMOSCoroutine(std::string levelId);
};

}  // namespace Vorta
