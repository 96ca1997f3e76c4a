/*
 * Filters gestures by the object they touched and passes the accepted ones on as events, while
 * interface events come in through their own methods and are relayed. Each relayed event closes
 * the scene to taps for a short time through avoidTouchesInScene; the other gestures do not
 * consult that flag. Turning enableTouches off stops gestures but not the interface relays. The
 * shared instance is found or created on demand, and its object is kept across scene loads.
 */
#include "PlexaRunnerEngine/input/plugin/InputManager.h"

#include <utility>

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/input/RaycastCameras.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/physics/LayerMask.h"

PLATFORM_REGISTER(InputManager, "InputManager") {
    type.Field("avoidTouchesInScene", &InputManager::avoidTouchesInScene);
    type.Field("enableTouches", &InputManager::enableTouches);
    type.Field("NotifyNullTap", &InputManager::NotifyNullTap);
    type.Method("OnTap", &InputManager::OnTap);
    type.Method("OnDrag", &InputManager::OnDrag);
    type.Method("OnPich", &InputManager::OnPich);
    type.Method("OnSwipe", &InputManager::OnSwipe);
    type.Method("OnCustomGesture", &InputManager::OnCustomGesture);
    // RelayUIEvent passes this name to Invoke as text, so the two strings have to change together.
    type.Method("EnableTouchesInScene", &InputManager::EnableTouchesInScene);
    type.Method("EnableTouches", &InputManager::EnableTouches);
}

namespace {

using PlexaRunnerEngine::Debug;
using PlexaRunnerEngine::InputEventArgs;

std::shared_ptr<InputEventArgs> ArgsOf(platform::GestureRecognizer* gesture) {
    return std::make_shared<InputEventArgs>(gesture);
}

}  // namespace

bool InputManager::applicationIsQuitting = false;
platform::Ref<InputManager> InputManager::_instance;
platform::Ref<platform::ScreenRaycaster> InputManager::raycaster;

InputManager* InputManager::Instance() {
    // Once quitting has begun even an existing instance is withheld, and no new object is created
    // during shutdown. Callers must be ready for null.
    if (applicationIsQuitting) return nullptr;
    if (!_instance) {
        if (platform::GameObject* holder = FindOrCreateProviderObject()) {
            // A holder without this component leaves the reference empty: the call returns null
            // and the next one searches again.
            _instance = holder->GetComponent<InputManager>();
            raycaster = holder->GetComponent<platform::ScreenRaycaster>();
        }
    }
    return _instance.Get();
}

platform::GameObject* InputManager::FindOrCreateProviderObject() {
    // The order matters: a manager already in the world wins over a tagged object, and the
    // template is copied only when neither exists. If the template cannot be loaded either,
    // Instance() returns null.
    if (auto* placed = platform::World::Current().FindObjectOfType<InputManager>())
        return placed->gameObject();
    if (auto* tagged = platform::GameObject::FindWithTag("InputManager")) return tagged;
    platform::GameObject* original = platform::Resources::LoadTemplate("Prefabs/InputManager");
    return original ? platform::Object::Instantiate(original) : nullptr;
}

void InputManager::Awake() {
    // The static reference follows the latest manager to wake and becomes empty if that one has no
    // ray caster.
    raycaster = GetComponent<platform::ScreenRaycaster>();
    DontDestroyOnLoad(gameObject());
}

void InputManager::OnApplicationQuit() {
    applicationIsQuitting = true;
}

bool InputManager::IsOnUILayer(const platform::GameObject* object) {
    // No object counts as not being on the interface. OnDrag relies on that, while the handlers
    // that need an object test for it themselves.
    return object && object->layer() == platform::LayerMask::NameToLayer("UI");
}

void InputManager::OnTap(platform::TapGesture* gesture) {
    if (!enableTouches) return;
    const platform::GameObject* selected = gesture->selection();
    // While the scene is closed, a tap on an object is treated like a tap on nothing: listeners
    // hear of it only if NotifyNullTap is set.
    if (!selected || avoidTouchesInScene) {
        Debug::Log("[InputManager] Tap on nothing in the scene");
        if (NotifyNullTap) Tap.Raise(ArgsOf(gesture));
        return;
    }
    if (!IsOnUILayer(selected)) Tap.Raise(ArgsOf(gesture));
}

// A drag may start on empty space: only the interface keeps it.
void InputManager::OnDrag(platform::DragGesture* gesture) {
    if (!enableTouches || IsOnUILayer(gesture->selection())) return;
    Drag.Raise(ArgsOf(gesture));
}

void InputManager::OnPich(platform::PinchGesture* gesture) {
    if (AcceptsSelectedGesture(*gesture)) Pinch.Raise(ArgsOf(gesture));
}

void InputManager::OnSwipe(platform::SwipeGesture* gesture) {
    if (AcceptsSelectedGesture(*gesture)) Swipe.Raise(ArgsOf(gesture));
}

void InputManager::OnCustomGesture(platform::CustomGesture* gesture) {
    // Inside the class this name means the event, not the platform's gesture type.
    if (AcceptsSelectedGesture(*gesture)) CustomGesture.Raise(ArgsOf(gesture));
}

bool InputManager::AcceptsSelectedGesture(const platform::GestureRecognizer& gesture) const {
    const platform::GameObject* selected = gesture.selection();
    // Stricter than a drag, since an object must be under the gesture, but looser than a tap,
    // since a recent interface event does not block it.
    return enableTouches && selected && !IsOnUILayer(selected);
}

void InputManager::UIOnClick(std::shared_ptr<UIInputEventArgs> eventArg) {
    // Read before the record is moved into the relay. A missing record or sender only leaves the
    // logged name empty; the event is still raised.
    const platform::GameObject* sender = eventArg ? eventArg->sender.Get() : nullptr;
    Debug::Log("Click on " + (sender ? sender->name() : std::string()));
    RelayUIEvent(UIClick, std::move(eventArg));
}

void InputManager::UIOnDoubleClick(std::shared_ptr<UIInputEventArgs> eventArg) {
    RelayUIEvent(UIDoubleClick, std::move(eventArg));
}

void InputManager::UIOnPress(std::shared_ptr<UIInputEventArgs> eventArg) {
    RelayUIEvent(UIPress, std::move(eventArg));
}

void InputManager::UIOnPressEnded(std::shared_ptr<UIInputEventArgs> eventArg) {
    RelayUIEvent(UIPressEnded, std::move(eventArg));
}

void InputManager::UIOnDrag(std::shared_ptr<UIInputEventArgs> eventArg) {
    RelayUIEvent(UIDrag, std::move(eventArg));
}

void InputManager::UIOnDragEnd(std::shared_ptr<UIInputEventArgs> eventArg) {
    RelayUIEvent(UIDragEnd, std::move(eventArg));
}

void InputManager::UIOnDrop(std::shared_ptr<UIInputEventArgs> eventArg) {
    RelayUIEvent(UIDrop, std::move(eventArg));
}

// Every event schedules its own reopening and the first one due clears the flag, so a burst
// of UI events opens the scene again 0.3 s after its first event.
void InputManager::RelayUIEvent(UIInputEventHandler& event,
                                std::shared_ptr<UIInputEventArgs> eventArg) {
    // Set before raising, so a tap handled while the listeners run is already kept out of the
    // scene.
    avoidTouchesInScene = true;
    event.Raise(std::move(eventArg));
    // With events at 0 s and 0.2 s the scene opens at 0.3 s, and the call due at 0.5 s finds it
    // open already.
    Invoke("EnableTouchesInScene", UI_TOUCH_WINDOW);
}

void InputManager::EnableTouchesInScene() {
    avoidTouchesInScene = false;
}

void InputManager::AddNewCameraForRaycast(platform::Camera* camera) {
    if (!camera) return;
    Debug::Log("--- SetNewCamera: " + camera->name());
    // Uses the stored reference without looking one up: with no ray caster the camera is logged
    // but not added.
    if (raycaster) PlexaRunnerEngine::AddCameraOnce(*raycaster, *camera);
}

void InputManager::EnableTouches(bool enable) {
    enableTouches = enable;
}
