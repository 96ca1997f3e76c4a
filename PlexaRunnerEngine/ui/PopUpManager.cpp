/*
 * Shows, stacks, caches and dismisses pop-up windows by id. Init must run first, since it fills
 * the path table that GetUiManager falls back on when the cache holds no live window. Show puts a
 * window on the stack and into the cache; DismissPopUp takes it off and shows the next one down.
 * The stack also protects the cache, as stripping destroys only windows that are not on it.
 */
#include "PlexaRunnerEngine/ui/PopUpManager.h"

#include <algorithm>

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/ui/UICamera.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/GraphicRaycaster.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PopUpManager, "PlexaRunnerEngine.PopUpManager") {
    using PlexaRunnerEngine::PopUpManager;
    type.Field("UIPopUps", &PopUpManager::UIPopUps);
    type.Field("UiCamera", &PopUpManager::UiCamera);
    type.Field("UICacheContainer", &PopUpManager::UICacheContainer);
}

namespace PlexaRunnerEngine {

platform::Event<UIManager*> PopUpManager::OnPopUpShowed;
platform::Event<UIManager*> PopUpManager::OnPopUpDismissed;

void PopUpManager::Init() {
    popUpQueue.clear();
    popUpCache.clear();
    // The stable sort keeps rows with equal ids in their authored order, so the last one with a
    // path wins: {3, a} then {3, b} gives b.
    std::stable_sort(UIPopUps.begin(), UIPopUps.end());
    uiManagerPaths = LoadUIManagerPaths();
}

std::map<int, std::string> PopUpManager::LoadUIManagerPaths() {
    std::map<int, std::string> paths;
    for (const PopUpData& row : UIPopUps)
        if (!row.PopUpPath.empty()) paths[row.PopUpType] = row.PopUpPath;
    return paths;
}

UIManager* PopUpManager::Show(int popUpId, bool dismissPrevious) {
    UIManager* window = GetUiManager(popUpId);
    if (!window) return nullptr;
    UIManager* previous = GetPreviousPopUp();
    // Dismiss is used because DismissPopUp would first show the window below again. When the top
    // window's own id is shown once more, previous and window are the same object, so this must
    // come before the calls that enable it.
    if (dismissPrevious && previous) {
        EnableRayCast(previous, false);
        Dismiss(previous, false);
    }
    EnableRayCast(window, true);
    SetCamera(window);
    window->gameObject()->SetActive(true);
    // The stack comes before the cache: AddToCache may strip, and a window not yet stacked could
    // be destroyed there.
    AddToQueue(window);
    AddToCache(window);
    OnPopUpShowed.Raise(window);
    return window;
}

void PopUpManager::PreloadPopUp(int popUpId) {
    UIManager* window = GetUiManager(popUpId);
    if (!window) return;
    window->gameObject()->SetActive(false);
    AddToCache(window);
}

void PopUpManager::DismissPopUp(UIManager* window, bool clearQueue) {
    if (!window) return;
    Dismiss(window, clearQueue);
    DropDestroyedFromQueue();
    // With A below B, dismissing B shows A again and raises OnPopUpShowed for it; A is already on
    // top, so it is not stacked twice.
    if (!popUpQueue.empty()) Show(popUpQueue.back()->PopUpType, false);
}

void PopUpManager::DismissQueue() {
    DropDestroyedFromQueue();
    // Clearing the queue along with the bottom window leaves DismissPopUp nothing to show again.
    if (!popUpQueue.empty()) popUpQueue.front()->Dismiss(true, nullptr);
}

void PopUpManager::Dismiss(UIManager* window, bool clearQueue) {
    if (window) {
        window->gameObject()->SetActive(false);
        RemoveFromQueue(window);
        OnPopUpDismissed.Raise(window);
    }
    // Runs even for a null window; the windows cleared here are hidden without a dismissed event.
    if (clearQueue) ClearQueue();
}

UIManager* PopUpManager::GetUiManager(int popUpId) {
    auto cached = popUpCache.find(popUpId);
    // An entry whose window was destroyed reads empty and falls through to a new instance, which
    // the caller has to cache.
    if (cached != popUpCache.end() && cached->second) {
        cached->second->SetAlreadyCreated(true);
        return cached->second.Get();
    }
    auto path = uiManagerPaths.find(popUpId);
    if (path == uiManagerPaths.end()) {
        Debug::LogWarning("[PopUpManager] Unable to find a popup with this id: " +
                          std::to_string(popUpId));
        return nullptr;
    }
    UIManager* original = platform::Resources::Load<UIManager>(path->second);
    return original ? platform::Object::Instantiate(original) : nullptr;
}

UIManager* PopUpManager::GetPreviousPopUp() {
    return popUpQueue.empty() ? nullptr : popUpQueue.back().Get();
}

platform::Canvas* PopUpManager::SetCamera(UIManager* window) {
    auto* canvas = window ? window->GetComponentInChildren<platform::Canvas>(true) : nullptr;
    if (!canvas) return nullptr;
    // UICamera::Awake fills this reference; the search runs only while it is empty.
    if (!UiCamera) {
        if (auto* uiCamera = platform::World::Current().FindObjectOfType<UICamera>())
            UiCamera = uiCamera->GetComponent<platform::Camera>();
    }
    if (auto* camera = UiCamera.Get()) canvas->SetWorldCamera(camera);
    return canvas;
}

void PopUpManager::EnableRayCast(UIManager* window, bool enabled) {
    if (!window) return;
    if (auto* raycaster = window->GetComponentInChildren<platform::GraphicRaycaster>(true))
        raycaster->SetEnabled(enabled);
}

void PopUpManager::AddToCache(UIManager* window) {
    platform::GameObject* container = CacheContainer();
    if (window) {
        // The key is the window's own PopUpType while GetUiManager looks up the requested id, so
        // template and catalogue row must agree. A live entry is kept, an empty one replaced.
        platform::Ref<UIManager>& entry = popUpCache[window->PopUpType];
        if (!entry) {
            entry = window;
            window->transform()->SetParent(container->transform());
        }
    }
    CacheStripping();
}

void PopUpManager::ClearCache() {
    popUpCache.clear();
}

void PopUpManager::CacheStripping() {
    // With 11 windows cached and 2 of them stacked, the other 9 are all destroyed, not just the
    // one over the limit.
    if (popUpCache.size() <= CACHE_SIZE_LIMIT || popUpQueue.size() >= popUpCache.size()) return;
    std::erase_if(popUpCache, [this](const auto& entry) {
        UIManager* window = entry.second.Get();
        if (IsInQueue(window)) return false;
        if (window) platform::Object::Destroy(window->gameObject());
        return true;
    });
}

void PopUpManager::AddToQueue(UIManager* window) {
    if (!window || GetPreviousPopUp() == window) return;
    popUpQueue.emplace_back(window);
}

void PopUpManager::RemoveFromQueue(UIManager* window) {
    auto found = std::find(popUpQueue.begin(), popUpQueue.end(), window);
    if (found != popUpQueue.end()) popUpQueue.erase(found);
}

void PopUpManager::ClearQueue() {
    // A window's disable hooks may open or close pop-ups: walk a copy.
    const std::vector<platform::Ref<UIManager>> stacked = popUpQueue;
    for (const auto& window : stacked)
        if (window) window->gameObject()->SetActive(false);
    popUpQueue.clear();
}

void PopUpManager::DropDestroyedFromQueue() {
    std::erase_if(popUpQueue, [](const platform::Ref<UIManager>& window) { return !window; });
}

bool PopUpManager::IsInQueue(const UIManager* window) const {
    return window && std::find(popUpQueue.begin(), popUpQueue.end(), window) != popUpQueue.end();
}

platform::GameObject* PopUpManager::CacheContainer() {
    // An assigned container comes first, then one found by name, then a new one; a destroyed
    // container reads empty and is replaced the same way.
    if (!UICacheContainer) UICacheContainer = platform::GameObject::Find(CACHE_CONTAINER_NAME);
    if (!UICacheContainer) {
        platform::GameObject* created = platform::GameObject::Create(CACHE_CONTAINER_NAME);
        created->transform()->SetAsFirstSibling();
        UICacheContainer = created;
    }
    return UICacheContainer.Get();
}

}  // namespace PlexaRunnerEngine
