#pragma once

#include <string>

#include "PlexaRunnerEngine/core/GameMode.h"

namespace Vorta {

// The story scene's mode: plays a comic, then starts the mode and level it was handed.
class VortaStoryGameMode : public PlexaRunnerEngine::GameMode {
    PLATFORM_TYPE(VortaStoryGameMode, PlexaRunnerEngine::GameMode)

  public:
    // Declared for the level actions; the hand-over and the switch come with the story.
    static void ShowStoryScene(const std::string& storyId, int modeToStart,
                               const std::string& levelIdToStart);
};

}  // namespace Vorta
