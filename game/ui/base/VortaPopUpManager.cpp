/*
 * Prepares the pop-up catalogue and passes pop-up requests to the framework manager. Init must
 * have found that manager first: until then requests do nothing, and those that return a pointer
 * return null. The catalogue is sorted and turned into full paths before the manager is
 * initialised. Clearing the cache happens in two steps, with the bookkeeping done at once and the
 * container destroyed at the end of the frame.
 */
#include "game/ui/base/VortaPopUpManager.h"

#include <algorithm>

#include "PlexaRunnerEngine/core/Debug.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaPopUpManager, "Vorta.VortaPopUpManager") {
    using Vorta::VortaPopUpManager;
    type.Field("PopUpsPath", &VortaPopUpManager::PopUpsPath);
    type.Field("PopUpsData", &VortaPopUpManager::PopUpsData);
}

namespace Vorta {

using PlexaRunnerEngine::PopUpManager;
using PlexaRunnerEngine::UIManager;

void VortaPopUpManager::Init(bool forceInit) {
    // Repeated calls cost nothing once a manager has been found, while forceInit rebuilds the
    // catalogue and initialises the manager again.
    if (IsInitialized && !forceInit) return;
    Manager = PopUpManager::Instance();
    LoadPopUpsData();
    if (!Manager) {
        PlexaRunnerEngine::Debug::LogError("[VortaPopUpManager] PopUpManager could not be found");
        // A forced Init can fail after an earlier success; resetting the flag lets the next
        // unforced call try again.
        IsInitialized = false;
        return;
    }
    Manager->Init();
    IsInitialized = true;
}

void VortaPopUpManager::LoadPopUpsData() {
    std::vector<PlexaRunnerEngine::PopUpData> catalogue;
    // Stable, so rows that share an id keep their authored order.
    std::stable_sort(PopUpsData.begin(), PopUpsData.end());
    // With the default folder, a row path of "/Pause" becomes "UI/PopUps/Pause"; no separator is
    // added here.
    for (const VortaPopUpData& row : PopUpsData)
        catalogue.push_back({static_cast<int>(row.PopUpType), PopUpsPath + row.PopUpPath});
    if (Manager) Manager->UIPopUps = std::move(catalogue);
}

UIManager* VortaPopUpManager::Show(int popUpId, bool dismissPrevious) {
    return Manager ? Manager->Show(popUpId, dismissPrevious) : nullptr;
}

void VortaPopUpManager::CacheStripping() {
    if (Manager) Manager->CacheStripping();
}

// The windows on the stack go with the container, so the stack must not name them any more.
void VortaPopUpManager::ClearCache() {
    if (!Manager) return;
    Manager->ClearQueue();
    Manager->ClearCache();
    StartRoutine(CleanCacheGameObjects());
}

platform::Routine VortaPopUpManager::CleanCacheGameObjects() {
    co_await platform::EndOfFrame{};
    // The manager may have gone while the routine waited, so it is tested again.
    if (!Manager) co_return;
    if (platform::GameObject* container = Manager->UICacheContainer.Get())
        platform::Object::Destroy(container);
}

void VortaPopUpManager::ClearQueue() {
    if (Manager) Manager->ClearQueue();
}

void VortaPopUpManager::DismissPopUp(UIManager* window, bool clearQueue) {
    if (Manager) Manager->DismissPopUp(window, clearQueue);
}

void VortaPopUpManager::DismissQueue() {
    if (Manager) Manager->DismissQueue();
}

UIManager* VortaPopUpManager::GetPreviousPopUp() {
    return Manager ? Manager->GetPreviousPopUp() : nullptr;
}

UIManager* VortaPopUpManager::GetUiManager(int popUpId) {
    return Manager ? Manager->GetUiManager(popUpId) : nullptr;
}

void VortaPopUpManager::PreloadPopUp(int popUpId) {
    if (Manager) Manager->PreloadPopUp(popUpId);
}

platform::Canvas* VortaPopUpManager::SetCamera(UIManager* window) {
    return Manager ? Manager->SetCamera(window) : nullptr;
}

// False when the stack is empty or no manager is set.
bool VortaPopUpManager::IsFirstInQueue(int popupType) {
    UIManager* top = GetPreviousPopUp();
    return top && top->PopUpType == popupType;
}

}  // namespace Vorta
