#pragma once

#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/ui/base/VortaPopUpData.h"
#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"
#include "platform/ui/Canvas.h"

namespace Vorta {

// The game's way to its pop-ups: holds the catalogue, hands it to the framework pop-up
// manager at `Init` and forwards every pop-up operation to it. Clearing the cache here also
// destroys the cached windows.
class VortaPopUpManager : public PlexaRunnerEngine::Singleton<VortaPopUpManager> {
    PLATFORM_TYPE(VortaPopUpManager, PlexaRunnerEngine::Singleton<VortaPopUpManager>)

    static constexpr const char* POPUPS_BASE_PATH = "UI/PopUps";

    std::string PopUpsPath = POPUPS_BASE_PATH;
    std::vector<VortaPopUpData> PopUpsData;
    bool IsInitialized = false;
    platform::Ref<PlexaRunnerEngine::PopUpManager> Manager;

    // Takes the framework manager and gives it the catalogue: a new empty stack and cache.
    virtual void Init(bool forceInit);
    virtual PlexaRunnerEngine::UIManager* Show(int popUpId, bool dismissPrevious);
    virtual void CacheStripping();
    // Forgets the cache and the stack, and destroys their windows at the end of the frame.
    virtual void ClearCache();
    virtual platform::Routine CleanCacheGameObjects();
    virtual void ClearQueue();
    virtual void DismissPopUp(PlexaRunnerEngine::UIManager* window, bool clearQueue);
    virtual void DismissQueue();
    virtual PlexaRunnerEngine::UIManager* GetPreviousPopUp();
    virtual PlexaRunnerEngine::UIManager* GetUiManager(int popUpId);
    virtual void PreloadPopUp(int popUpId);
    virtual platform::Canvas* SetCamera(PlexaRunnerEngine::UIManager* window);
    virtual void LoadPopUpsData();

    // Whether that pop-up is on top of the stack.
    bool IsFirstInQueue(int popupType);
};

}  // namespace Vorta
