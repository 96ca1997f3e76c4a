#pragma once

#include <memory>

#include "PlexaRunnerEngine/input/InputEventArgs.h"
#include "PlexaRunnerEngine/input/plugin/UIInputEventArgs.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/CustomGesture.h"
#include "platform/input/DragGesture.h"
#include "platform/input/PinchGesture.h"
#include "platform/input/ScreenRaycaster.h"
#include "platform/input/SwipeGesture.h"
#include "platform/input/TapGesture.h"
#include "platform/render/Camera.h"

// A general-purpose touch provider: forwards the recognisers' gestures on its object as its own
// events, keeps touches on the user interface out of the scene, and relays the events that
// UI elements report through UIEventsLauncher. For a short while after any UI event, scene
// taps count as taps on nothing.
class InputManager : public platform::Behaviour {
    PLATFORM_TYPE(InputManager, platform::Behaviour)

    // Scene taps stay closed this long after a UI event.
    static constexpr float UI_TOUCH_WINDOW = 0.3f;

    static bool applicationIsQuitting;

    bool avoidTouchesInScene = false;
    bool enableTouches = true;
    bool NotifyNullTap = false;

    PlexaRunnerEngine::InputEventHandler Drag;
    PlexaRunnerEngine::InputEventHandler Pinch;
    PlexaRunnerEngine::InputEventHandler Swipe;
    PlexaRunnerEngine::InputEventHandler CustomGesture;
    PlexaRunnerEngine::InputEventHandler Tap;
    UIInputEventHandler UIPress;
    UIInputEventHandler UIDoubleClick;
    UIInputEventHandler UIPressEnded;
    UIInputEventHandler UIDrag;
    UIInputEventHandler UIDragEnd;
    UIInputEventHandler UIDrop;
    UIInputEventHandler UIClick;

    // Null once the application is quitting.
    static InputManager* Instance();

    void Awake() override;
    void OnApplicationQuit() override;

    void OnTap(platform::TapGesture* gesture);
    void OnDrag(platform::DragGesture* gesture);
    void OnPich(platform::PinchGesture* gesture);
    void OnSwipe(platform::SwipeGesture* gesture);
    void OnCustomGesture(platform::CustomGesture* gesture);

    void UIOnClick(std::shared_ptr<UIInputEventArgs> eventArg);
    void UIOnDoubleClick(std::shared_ptr<UIInputEventArgs> eventArg);
    void UIOnPress(std::shared_ptr<UIInputEventArgs> eventArg);
    void UIOnPressEnded(std::shared_ptr<UIInputEventArgs> eventArg);
    void UIOnDrag(std::shared_ptr<UIInputEventArgs> eventArg);
    void UIOnDragEnd(std::shared_ptr<UIInputEventArgs> eventArg);
    void UIOnDrop(std::shared_ptr<UIInputEventArgs> eventArg);

    void EnableTouchesInScene();
    void AddNewCameraForRaycast(platform::Camera* camera);
    void EnableTouches(bool enable);

  private:
    static platform::GameObject* FindOrCreateProviderObject();
    static bool IsOnUILayer(const platform::GameObject* object);
    // Pinches, swipes and custom strokes count only on a scene object outside the interface.
    bool AcceptsSelectedGesture(const platform::GestureRecognizer& gesture) const;
    void RelayUIEvent(UIInputEventHandler& event, std::shared_ptr<UIInputEventArgs> eventArg);

    static platform::Ref<InputManager> _instance;
    static platform::Ref<platform::ScreenRaycaster> raycaster;
};
