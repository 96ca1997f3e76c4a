#pragma once

#include "PlexaRunnerEngine/core/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace Vorta {

class UITutorial;

// Turns the back key into OnBackButtonPressed, after closing a UI tutorial in course. Every
// enabled pop-up window hears it; only the one on top closes.
class UINavigationManager : public PlexaRunnerEngine::Singleton<UINavigationManager> {
    PLATFORM_TYPE(UINavigationManager, PlexaRunnerEngine::Singleton<UINavigationManager>)

    // Whether the pop-up stack had a top when the key went down.
    static platform::Event<bool> OnBackButtonPressed;

    // The UI tutorial found at the last back key.
    platform::Ref<UITutorial> TutorialOn;

    void Init() {}
    void Update() override;
    void DoBackButtonAction();
    void ThereIsTutorial();
};

}  // namespace Vorta
