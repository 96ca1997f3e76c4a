#pragma once

#include <memory>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "PlexaRunnerEngine/input/InputEventArgs.h"
#include "platform/core/Ref.h"
#include "platform/input/DragGesture.h"
#include "platform/input/ScreenRaycaster.h"
#include "platform/input/SwipeGesture.h"
#include "platform/input/TapGesture.h"
#include "platform/loop/Routine.h"
#include "platform/math/MathTypes.h"
#include "platform/render/Camera.h"

namespace PlexaRunnerEngine {

// Turns the recognisers' taps, drags and swipes on its own object, and the arrow keys and the
// space bar, into the game's input events. The events are class-level so the hero and the
// tutorial listen without holding the manager.
class InputManager : public Singleton<InputManager> {
    PLATFORM_TYPE(InputManager, Singleton<InputManager>)

    bool enableTouches = true;
    float TimeToNotificateTap = 0.05f;
    bool TapDetected = false;
    bool WaitForDoubleTap = true;
    bool CheckDragInsteadOfSwipe = false;
    // Centimetres of total drag movement, as the recognisers measure it.
    float HorizontalDragThreshold = 2.f;
    float VerticalDragThreshold = 2.f;
    bool WaitForDragEnd = false;

    static InputEventHandler Drag;
    static InputEventHandler DoubleTap;
    static InputEventHandler SwipeLeft;
    static InputEventHandler SwipeRight;
    static InputEventHandler SwipeUp;
    static InputEventHandler SwipeDown;
    static InputEventHandler Tap;

    // The ray caster on the manager's object; null only when there is no manager.
    static platform::ScreenRaycaster* Raycaster();
    static void SetRaycaster(platform::ScreenRaycaster* value);

    void Awake() override;
    void Update() override;

    virtual void OnTap(platform::TapGesture* gesture);
    virtual platform::Routine WaitForDoubleTapCoroutine(
        platform::Ref<platform::TapGesture> gesture);
    virtual void OnDrag(platform::DragGesture* gesture);
    virtual void OnSwipe(platform::SwipeGesture* gesture);
    virtual void CheckDrag(platform::DragGesture* gesture);
    virtual void NotifyTap(platform::TapGesture* gesture);
    virtual void NotifyTap(std::shared_ptr<InputEventArgs> eventArg);
    virtual void RaiseCorrectEvent(platform::SwipeGesture* gesture,
                                   InputEventHandler& horizontalEvent,
                                   InputEventHandler& verticalEvent,
                                   std::shared_ptr<InputEventArgs> eventArg);
    virtual void AddNewCameraForRaycast(platform::Camera* camera);
    virtual void EnableTouches(bool enable);

  private:
    // A manager made by code, on an empty object, brings what a scene would have given it.
    void WireOwnRecognisers();
    platform::ScreenRaycaster* OwnRaycaster();
    void RaiseKeyEvents();
    bool IsBelowDragThresholds(platform::Vector2 move) const;
    // The swipe a drag's total movement stands for; null when it is too short.
    InputEventHandler* SwipeEventFor(platform::Vector2 move) const;

    static platform::Ref<platform::ScreenRaycaster> raycaster;
};

}  // namespace PlexaRunnerEngine
