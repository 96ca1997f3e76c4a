/*
 * Recogniser callbacks and polled keys both lead to the static input events. A tap can be held
 * back to see whether a second one follows; a drag can become a swipe as soon as it has moved far
 * enough, or a tap if it ends short. TapDetected and WaitForDragEnd carry that progress from one
 * callback to the next. Turning touches off silences the gesture handlers, but not the keys or a
 * tap that is already waiting.
 */
#include "PlexaRunnerEngine/input/InputManager.h"

#include <cmath>
#include <utility>

#include "PlexaRunnerEngine/input/RaycastCameras.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/math/Vectors.h"

PLATFORM_REGISTER(PlexaRunnerEngine::InputManager, "PlexaRunnerEngine.InputManager") {
    using PlexaRunnerEngine::InputManager;
    type.Field("enableTouches", &InputManager::enableTouches);
    type.Field("TimeToNotificateTap", &InputManager::TimeToNotificateTap);
    type.Field("TapDetected", &InputManager::TapDetected);
    type.Field("WaitForDoubleTap", &InputManager::WaitForDoubleTap);
    type.Field("CheckDragInsteadOfSwipe", &InputManager::CheckDragInsteadOfSwipe);
    type.Field("HorizontalDragThreshold", &InputManager::HorizontalDragThreshold);
    type.Field("VerticalDragThreshold", &InputManager::VerticalDragThreshold);
    type.Field("WaitForDragEnd", &InputManager::WaitForDragEnd);
    type.Method("OnTap", &InputManager::OnTap);
    type.Method("OnDrag", &InputManager::OnDrag);
    type.Method("OnSwipe", &InputManager::OnSwipe);
    type.Method("EnableTouches", &InputManager::EnableTouches);
}

namespace PlexaRunnerEngine {
namespace {

using platform::GestureState;

std::shared_ptr<InputEventArgs> ArgsOf(platform::GestureRecognizer* gesture) {
    return std::make_shared<InputEventArgs>(gesture);
}

bool IsOver(GestureState state) {
    return state == GestureState::Ended || state == GestureState::Failed;
}

}  // namespace

InputEventHandler InputManager::Drag;
InputEventHandler InputManager::DoubleTap;
InputEventHandler InputManager::SwipeLeft;
InputEventHandler InputManager::SwipeRight;
InputEventHandler InputManager::SwipeUp;
InputEventHandler InputManager::SwipeDown;
InputEventHandler InputManager::Tap;
platform::Ref<platform::ScreenRaycaster> InputManager::raycaster;

platform::ScreenRaycaster* InputManager::Raycaster() {
    // Filled on first use, and again whenever the reference tests empty. A ray caster given
    // through SetRaycaster is returned as it is, with no camera added.
    if (!raycaster) {
        InputManager* manager = Instance();
        if (!manager) return nullptr;
        raycaster = manager->OwnRaycaster();
        platform::Camera* mainCamera = platform::Camera::main();
        // The main camera is only a fallback: a list that already has cameras is left alone.
        if (raycaster->cameras.empty() && mainCamera) raycaster->cameras = {mainCamera};
    }
    return raycaster.Get();
}

void InputManager::SetRaycaster(platform::ScreenRaycaster* value) {
    raycaster = value;
}

void InputManager::Awake() {
    Singleton::Awake();
    // A tap recogniser is taken as the sign that the object is already wired: nothing is added and
    // its drag setting stays.
    if (!GetComponent<platform::TapGesture>()) WireOwnRecognisers();
}

// Drags are analysed into swipes here and no swipe recogniser is added: with both, one stroke
// would raise two swipes.
void InputManager::WireOwnRecognisers() {
    gameObject()->AddComponent<platform::TapGesture>();
    gameObject()->AddComponent<platform::DragGesture>();
    OwnRaycaster();
    // With this off, the drag recogniser just added would raise Drag only, and no touch would turn
    // into a swipe.
    CheckDragInsteadOfSwipe = true;
}

// Without a ray caster the hero's camera would have nowhere to go, so one is added.
platform::ScreenRaycaster* InputManager::OwnRaycaster() {
    // Reusing the one present lets both the wiring and Raycaster() call this without adding a
    // second.
    auto* own = GetComponent<platform::ScreenRaycaster>();
    return own ? own : gameObject()->AddComponent<platform::ScreenRaycaster>();
}

void InputManager::Update() {
    RaiseKeyEvents();
}

// Keys stand in for gestures on a desktop; only the first one down counts in a frame.
void InputManager::RaiseKeyEvents() {
    // The order is the priority: with up and space pressed in the same frame only SwipeUp is
    // raised.
    const std::pair<const char*, InputEventHandler*> keys[] = {{"up", &SwipeUp},
                                                               {"down", &SwipeDown},
                                                               {"left", &SwipeLeft},
                                                               {"right", &SwipeRight},
                                                               {"space", &Tap}};
    for (const auto& [key, event] : keys) {
        if (!platform::Input::GetKeyDown(key)) continue;
        event->Raise(nullptr);
        return;
    }
}

void InputManager::OnTap(platform::TapGesture* gesture) {
    if (!enableTouches) return;
    // A second tap within the wait. The waiting routine has to be stopped, or it would still raise
    // Tap for the first one. With a wait of 0.05 s, taps 0.03 s apart make one DoubleTap, while
    // taps 0.2 s apart make two separate Taps.
    if (TapDetected) {
        StopAllRoutines();
        DoubleTap.Raise(ArgsOf(gesture));
        TapDetected = false;
        return;
    }
    if (!WaitForDoubleTap) {
        NotifyTap(gesture);
        return;
    }
    TapDetected = true;
    StartRoutine(WaitForDoubleTapCoroutine(gesture));
}

platform::Routine InputManager::WaitForDoubleTapCoroutine(
    platform::Ref<platform::TapGesture> gesture) {
    co_await platform::WaitForSeconds{TimeToNotificateTap};
    // Cleared before notifying, so a tap arriving from here on starts a new wait and does not
    // complete a double tap.
    TapDetected = false;
    NotifyTap(gesture.Get());
}

void InputManager::OnDrag(platform::DragGesture* gesture) {
    if (!enableTouches) return;
    if (!CheckDragInsteadOfSwipe) {
        Drag.Raise(ArgsOf(gesture));
        return;
    }
    switch (gesture->state()) {
        case GestureState::Ended:
            WaitForDragEnd = false;
            // The end of a drag can only give a tap; swipes are left to the reports that came
            // before it.
            if (IsBelowDragThresholds(gesture->totalMove())) Tap.Raise(ArgsOf(gesture));
            return;
        // A new drag forgets the swipe of the previous one, even if that one vanished
        // without reporting its end.
        case GestureState::Started:
        case GestureState::Ready:
        case GestureState::Failed:
            WaitForDragEnd = false;
            CheckDrag(gesture);
            return;
        default:
            // Later reports of a drag that has already given its swipe are dropped.
            if (!WaitForDragEnd) CheckDrag(gesture);
            return;
    }
}

// One swipe per drag: the first report that makes it far enough raises it.
void InputManager::CheckDrag(platform::DragGesture* gesture) {
    InputEventHandler* swipe = SwipeEventFor(gesture->totalMove());
    // With no listeners the flag stays clear, so a later report of the same drag can still raise a
    // swipe that somebody listens to.
    if (!swipe || !swipe->HasListeners() || WaitForDragEnd) return;
    // Set before raising, so a handler that leads back here cannot raise a second swipe. A drag
    // that is already over leaves the flag clear, as nothing more of it needs holding back.
    if (!IsOver(gesture->state())) WaitForDragEnd = true;
    swipe->Raise(ArgsOf(gesture));
}

bool InputManager::IsBelowDragThresholds(platform::Vector2 move) const {
    // The exact opposite of the tests in SwipeEventFor, so no movement counts as both: with
    // thresholds of 2, a move of (1.9, 1.9) is a tap and (2, 0) is a swipe.
    return std::abs(move.x) < HorizontalDragThreshold && std::abs(move.y) < VerticalDragThreshold;
}

InputEventHandler* InputManager::SwipeEventFor(platform::Vector2 move) const {
    const bool horizontal = std::abs(move.x) >= HorizontalDragThreshold;
    const bool vertical = std::abs(move.y) >= VerticalDragThreshold;
    if (!horizontal && !vertical) return nullptr;
    // With only one axis far enough its sign settles the direction, and no angle is needed.
    if (!horizontal) return move.y >= 0.f ? &SwipeUp : &SwipeDown;
    if (!vertical) return move.x >= 0.f ? &SwipeRight : &SwipeLeft;

    // Both far enough: eight sectors of 45 degrees, turned so that each axis sits in the middle
    // of two; the diagonal ones go to the stronger axis.
    float angle = platform::Angle(platform::Vector2{1.f, 0.f}, move);
    // The angle to the right-hand axis does not tell up from down, so downward moves are mirrored
    // into the upper half of the circle: (3, -3) gives 45 and becomes 315.
    if (move.y < 0.f && angle < 180.f) angle = 360.f - angle;
    angle += 22.5f;
    // Brings moves just below the right-hand axis back to the first sector: (10, -2) lies at about
    // 348.7, the turn makes it 371.2, and 11.2 falls in sector 0, SwipeRight.
    if (angle > 360.f) angle -= 360.f;
    // Equal axes count as horizontal: (3, -3) is turned to 337.5, which is sector 7, and gives
    // SwipeRight.
    const bool dominantHorizontal = std::abs(move.x) >= std::abs(move.y);
    switch (int(angle / 45.f)) {
        case 0:
            return &SwipeRight;
        case 1:
            return dominantHorizontal ? &SwipeRight : &SwipeUp;
        case 2:
            return &SwipeUp;
        case 3:
            return dominantHorizontal ? &SwipeLeft : &SwipeUp;
        case 4:
            return &SwipeLeft;
        case 5:
            return dominantHorizontal ? &SwipeLeft : &SwipeDown;
        case 6:
            return &SwipeDown;
        case 7:
            return dominantHorizontal ? &SwipeRight : &SwipeDown;
        default:
            return nullptr;
    }
}

void InputManager::OnSwipe(platform::SwipeGesture* gesture) {
    if (!enableTouches || !CheckDragInsteadOfSwipe) return;
    auto eventArg = ArgsOf(gesture);
    using platform::SwipeDirection;
    switch (gesture->direction()) {
        case SwipeDirection::Right:
            SwipeRight.Raise(eventArg);
            return;
        case SwipeDirection::Left:
            SwipeLeft.Raise(eventArg);
            return;
        case SwipeDirection::Up:
            SwipeUp.Raise(eventArg);
            return;
        case SwipeDirection::Down:
            SwipeDown.Raise(eventArg);
            return;
        case SwipeDirection::UpperLeft:
            // The recogniser's diagonals are settled by the longer axis of the total movement:
            // UpperLeft with (-4, 3) raises SwipeLeft.
            RaiseCorrectEvent(gesture, SwipeLeft, SwipeUp, eventArg);
            return;
        case SwipeDirection::UpperRight:
            RaiseCorrectEvent(gesture, SwipeRight, SwipeUp, eventArg);
            return;
        case SwipeDirection::LowerRight:
            RaiseCorrectEvent(gesture, SwipeRight, SwipeDown, eventArg);
            return;
        case SwipeDirection::LowerLeft:
            RaiseCorrectEvent(gesture, SwipeLeft, SwipeDown, eventArg);
            return;
        default:
            return;
    }
}

void InputManager::NotifyTap(platform::TapGesture* gesture) {
    // A recogniser destroyed during the double-tap wait leaves nothing to report on.
    NotifyTap(gesture ? ArgsOf(gesture) : nullptr);
}

void InputManager::NotifyTap(std::shared_ptr<InputEventArgs> eventArg) {
    Tap.Raise(std::move(eventArg));
}

void InputManager::RaiseCorrectEvent(platform::SwipeGesture* gesture,
                                     InputEventHandler& horizontalEvent,
                                     InputEventHandler& verticalEvent,
                                     std::shared_ptr<InputEventArgs> eventArg) {
    const platform::Vector2 move = gesture->totalMove();
    InputEventHandler& chosen =
        std::abs(move.x) >= std::abs(move.y) ? horizontalEvent : verticalEvent;
    chosen.Raise(std::move(eventArg));
}

void InputManager::AddNewCameraForRaycast(platform::Camera* camera) {
    // Going through Raycaster() means that, on first use, the main camera can enter an empty list
    // ahead of this one. With no manager and no ray caster set, the camera is dropped.
    platform::ScreenRaycaster* caster = Raycaster();
    if (camera && caster) AddCameraOnce(*caster, *camera);
}

void InputManager::EnableTouches(bool enable) {
    enableTouches = enable;
}

}  // namespace PlexaRunnerEngine
