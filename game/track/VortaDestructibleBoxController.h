#pragma once

#include "PlexaRunnerEngine/enemies/DestructibleObject.h"

namespace Vorta {

// A breakable box on the track.
class VortaDestructibleBoxController : public PlexaRunnerEngine::DestructibleObject {
    PLATFORM_TYPE(VortaDestructibleBoxController, PlexaRunnerEngine::DestructibleObject)

  public:
    // A side or drop attack of a character that avoids attacks still breaks the box.
    bool CanBeDestroyedWithKade = false;
};

}  // namespace Vorta
