#pragma once

#include <functional>
#include <string>

#include "game/ui/base/UIBaseController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {
class UIManager;
}

namespace Vorta {

class UIWindowManager;

// A window: opened and closed through its own animator's "open" and "close" triggers, able to
// show another pop-up over itself or in its place, to close itself as a pop-up, and to answer
// the back key while it is on top.
class UIWindowController : public UIBaseController {
    PLATFORM_TYPE(UIWindowController, UIBaseController)

    using WindowCallback = std::function<void(UIWindowController*)>;

    static constexpr const char* TRIGGER_NAME_OPEN = "open";
    static constexpr const char* TRIGGER_NAME_CLOSE = "close";

    platform::Ref<platform::Animator> Animator;
    // The pop-up root that holds this window, if it is in a pop-up.
    platform::Ref<UIWindowManager> WindowManager;
    std::string OpenTriggerName = TRIGGER_NAME_OPEN;
    std::string CloseTriggerName = TRIGGER_NAME_CLOSE;
    bool IsAffectedByBackButton = true;
    // Set while a pop-up this window opened over itself is open.
    bool IsWaitingForOtherPopUpDismiss = false;

    void Init(bool forceLoad) override;
    void InitControllers(bool) override {}
    // The callbacks run at once, before any animation has played.
    virtual void Open(bool instantAction, WindowCallback openedCallback);
    virtual void Close(bool instantAction, WindowCallback closedCallback);
    // Without dismissing this window it waits for the new pop-up to go.
    virtual void ShowPopUp(int popUpId, bool dismissPrevious);
    // Closes this window's pop-up; it is dismissed once its close animation has played.
    virtual void ClosePopUp(bool clearQueue);
    // Closes this window's pop-up without clearing the queue and, once it is dismissed, shows
    // popUpId over what stays open.
    void ClosePopUpThenShow(int popUpId);
    virtual void BackButtonPressed(bool thereArePopUpsInQueue);
    virtual void Hide();
    virtual bool IsClosing();
    virtual void RaiseOpenCallback(const WindowCallback& callback);
    virtual void RaiseCloseCallback(const WindowCallback& callback);
    virtual void RaiseCallback(const WindowCallback& callback);
    virtual void HandleOnPopUpDismissed(PlexaRunnerEngine::UIManager* window);
    virtual void HandleOnPopUpShowed(PlexaRunnerEngine::UIManager* window);
};

}  // namespace Vorta
