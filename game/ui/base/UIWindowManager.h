#pragma once

#include <string>

#include "PlexaRunnerEngine/ui/UIManager.h"
#include "platform/core/Ref.h"

namespace Vorta {

class UIWindowController;

// The root of a pop-up template: the window the pop-up manager shows and dismisses. It hands
// the announcements and the back key to its main controller and plays the window's sounds.
class UIWindowManager : public PlexaRunnerEngine::UIManager {
    PLATFORM_TYPE(UIWindowManager, PlexaRunnerEngine::UIManager)

    platform::Ref<UIWindowController> MainController;
    bool IsClosing = false;

    void OnEnable() override;
    void OnDisable() override;
    void Init() override;
    void ClosePopUp() override;
    void Dismiss(bool clearQueue, Callback DismissCallback) override;
    void PlaySoundEffect(platform::AudioClip* clip) override;
    // Only while a run is being played.
    void CheckForPlaySoundEffect(platform::AudioClip* clip);
    void HandleOnPopUpShowed(PlexaRunnerEngine::UIManager* window) override;
    void HandleOnPopUpDismissed(PlexaRunnerEngine::UIManager* window) override;
    std::string GetTriggerAnimIn() override;
    std::string GetTriggerAnimOut() override;
    virtual void HandleOnBackButtonPressed(bool thereArePopupsInQueue);

  private:
    void PlayWhenSet(const platform::Ref<platform::AudioClip>& clip);
};

}  // namespace Vorta
