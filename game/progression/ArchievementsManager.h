#pragma once

#include "PlexaRunnerEngine/core/Singleton.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {
class DataManager;
}

namespace Vorta {

// The achievements: on only when the configuration switches them on.
class ArchievementsManager : public PlexaRunnerEngine::Singleton<ArchievementsManager> {
    PLATFORM_TYPE(ArchievementsManager, PlexaRunnerEngine::Singleton<ArchievementsManager>)

    static constexpr const char* ARCHIEVEMENTS_PATH = "Archievements/";

    bool IsInitialized = false;
    // Copied from the configuration at each Init when it is loaded.
    bool IsArchievementEnable = false;
    platform::Ref<PlexaRunnerEngine::DataManager> DataManager;

    virtual void Init(bool forceLoad);
};

}  // namespace Vorta
