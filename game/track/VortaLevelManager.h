#pragma once

#include <string>
#include <string_view>

#include "PlexaRunnerEngine/track/LevelManager.h"

namespace Vorta {

// The game's level rules: ids "LVL_" and the number in four digits.
class VortaLevelManager : public PlexaRunnerEngine::LevelManager {
    PLATFORM_TYPE(VortaLevelManager, PlexaRunnerEngine::LevelManager)

    static constexpr std::string_view LEVEL_NAME_PREFIX = "LVL_";

    static VortaLevelManager* Instance();
    static void RestoreFromPreviousInstance(VortaLevelManager* manager);

    // 0 for an empty or malformed id.
    virtual int GetLevelIdNumber(const std::string& levelId) const;
};

}  // namespace Vorta
