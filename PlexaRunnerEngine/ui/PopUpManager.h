#pragma once

#include <map>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "PlexaRunnerEngine/ui/PopUpData.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace PlexaRunnerEngine {

// Turns pop-up ids into live windows: from its cache or from the catalogue's templates. The
// open windows form a stack (the last shown on top); the windows made so far stay cached
// under one container, and once more than CACHE_SIZE_LIMIT are cached the closed ones go.
class PopUpManager : public Singleton<PopUpManager> {
    PLATFORM_TYPE(PopUpManager, Singleton<PopUpManager>)

    static constexpr const char* CACHE_CONTAINER_NAME = "_UICacheContainer";
    static constexpr std::size_t CACHE_SIZE_LIMIT = 10;

    static platform::Event<UIManager*> OnPopUpShowed;
    static platform::Event<UIManager*> OnPopUpDismissed;

    std::vector<PopUpData> UIPopUps;
    platform::Ref<platform::Camera> UiCamera;
    platform::Ref<platform::GameObject> UICacheContainer;

    // A new empty stack and cache (what was open or cached is forgotten, not destroyed) and
    // the paths of the catalogue.
    virtual void Init();
    virtual std::map<int, std::string> LoadUIManagerPaths();
    virtual UIManager* Show(int popUpId, bool dismissPrevious);
    virtual void PreloadPopUp(int popUpId);
    // Dismisses the window and shows again the window that is then on top.
    virtual void DismissPopUp(UIManager* window, bool clearQueue);
    // Closes the whole stack from its bottom window.
    virtual void DismissQueue();
    virtual void Dismiss(UIManager* window, bool clearQueue);
    virtual UIManager* GetUiManager(int popUpId);
    // The top of the stack.
    virtual UIManager* GetPreviousPopUp();
    // The open windows, bottom first; a destroyed window reads empty until the stack is next
    // walked.
    const std::vector<platform::Ref<UIManager>>& PopUpQueue() const { return popUpQueue; }
    virtual platform::Canvas* SetCamera(UIManager* window);
    virtual void EnableRayCast(UIManager* window, bool enabled);
    virtual void AddToCache(UIManager* window);
    // Forgets the cached windows; their objects stay.
    virtual void ClearCache();
    virtual void CacheStripping();
    virtual void AddToQueue(UIManager* window);
    virtual void RemoveFromQueue(UIManager* window);
    virtual void ClearQueue();

  protected:
    std::vector<platform::Ref<UIManager>> popUpQueue;
    std::map<int, platform::Ref<UIManager>> popUpCache;
    std::map<int, std::string> uiManagerPaths;

  private:
    // Entries whose window was destroyed (with its scene, or with the cache) are dropped
    // before the stack is walked.
    void DropDestroyedFromQueue();
    bool IsInQueue(const UIManager* window) const;
    platform::GameObject* CacheContainer();
};

}  // namespace PlexaRunnerEngine
