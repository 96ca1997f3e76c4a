#pragma once

#include <string>
#include <vector>

#include "PlexaRunnerEngine/ui/AnimatorCallbackReceiver.h"
#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "PlexaRunnerEngine/ui/UIAnimationListener.h"
#include "PlexaRunnerEngine/ui/UIManager.h"

namespace PlexaRunnerEngine::testing {

// The listeners the test animators put on their states.
class ReceiverListener : public UIAnimationListener<AnimatorCallbackReceiver> {
    PLATFORM_TYPE(ReceiverListener, UIAnimationListener<AnimatorCallbackReceiver>)
};

class UIManagerListener : public UIAnimationListener<UIManager> {
    PLATFORM_TYPE(UIManagerListener, UIAnimationListener<UIManager>)
};

// A pop-up window that counts the announcements it hears.
class RecordingWindow : public UIManager {
    PLATFORM_TYPE(RecordingWindow, UIManager)

    void HandleOnPopUpShowed(UIManager*) override { ++heardShowed; }
    void HandleOnPopUpDismissed(UIManager*) override { ++heardDismissed; }

    int heardShowed = 0;
    int heardDismissed = 0;
};

// A pop-up manager placed in the scene, so that `PopUpManager::Instance` uses it, which lets a
// test read the stack.
class StackReader : public PopUpManager {
    PLATFORM_TYPE(StackReader, PopUpManager)

    // The ids on the stack, bottom first; "-" for a destroyed window.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& window : popUpQueue)
            ids.push_back(window ? std::to_string(window->PopUpType) : "-");
        return ids;
    }
};

}  // namespace PlexaRunnerEngine::testing
