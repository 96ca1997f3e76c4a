#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "game/publisher/VortaAnalyticController.h"

namespace Vorta {

// Fans the game's named events out to the enabled analytics controllers, in the order of their
// types. It starts once; before that, and while no controller is enabled, an event goes
// nowhere.
class VortaAnalyticsManager : public PlexaRunnerEngine::Singleton<VortaAnalyticsManager> {
    PLATFORM_TYPE(VortaAnalyticsManager, PlexaRunnerEngine::Singleton<VortaAnalyticsManager>)

    using Controllers =
        std::map<VortaAnalyticControllerType, std::unique_ptr<VortaAnalyticController>>;

    // None before Init.
    std::optional<Controllers> controllers;
    bool isInitialized = false;

    void Awake() override;
    // Only the first call creates and starts the controllers.
    void Init();
    void LoadData();
    void LoadControllers();
    VortaAnalyticController* GetController(VortaAnalyticControllerType controllerType);
    void TrackEvent(const std::string& eventName, const std::vector<std::string>& eventParameters);
    // "start_level"; the controller list is not used.
    void TrackStartLevel(const std::vector<VortaAnalyticControllerType>& controllers);
    void TrackCompleteLevel();
    void TrackFailLevel();
    void TrackScore();
    void TrackAchievement();
    // Reported nowhere yet.
    void TrackInstall() {}
    void TrackGameLaunch() {}
    void TrackGameMenu() {}
    void TrackGameCenter() {}
    void TrackGamePlay() {}
    void TrackGamePrivacy() {}

  private:
    // A named event carries no parameters: two empty entries.
    void TrackNamedEvent(const std::string& eventName);
};

}  // namespace Vorta
