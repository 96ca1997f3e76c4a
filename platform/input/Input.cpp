/*
 * Serves static reads and injections by passing them to the current engine's InputSystem, which is
 * looked up on each call. Without one, reads fall back to empty values, while injections log an
 * error and do nothing. No call here changes touches or keys at once: an injection queues an event
 * with a time, and its effect shows when the system delivers it as a frame begins. Mouse buttons
 * are worked out from the first touch, and key names are checked against one fixed set before they
 * are read or queued.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <unordered_set>

#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/math/Vectors.h"

namespace platform {
namespace {

const std::unordered_set<std::string>& KeyNames() {
    // Built on the first call and kept from then on, so later checks cost one hash lookup.
    static const std::unordered_set<std::string> names = [] {
        std::unordered_set<std::string> out{
            "space",     "escape",     "return",   "enter",    "backspace",  "tab",
            "delete",    "insert",     "home",     "end",      "page up",    "page down",
            "up",        "down",       "left",     "right",    "left shift", "right shift",
            "left ctrl", "right ctrl", "left alt", "right alt"};
        for (char c = 'a'; c <= 'z'; ++c) out.insert(std::string(1, c));
        for (char c = '0'; c <= '9'; ++c) out.insert(std::string(1, c));
        // The numeric keypad's digits.
        for (char c = '0'; c <= '9'; ++c) out.insert(std::string("[") + c + "]");
        for (int f = 1; f <= 12; ++f) out.insert("f" + std::to_string(f));
        return out;
    }();
    return names;
}

bool IsKnownKey(const std::string& name) {
    if (KeyNames().count(name)) return true;
    Log::Error("[Input] Input Key named: " + name + " is unknown");
    return false;
}

// Reads outside an engine see no input; writes there are a mistake worth a line.
InputSystem* Writable(const char* operation) {
    InputSystem* system = InputSystem::Current();
    if (!system) Log::Error(std::string("[Input] ") + operation + " needs a running engine");
    return system;
}

const Touch* FirstTouch() {
    const InputSystem* system = InputSystem::Current();
    // Points into the system's touch list, which changes as the next frame begins, so callers use
    // it at once and don't keep it.
    return system && !system->touches().empty() ? &system->touches().front() : nullptr;
}

InputEvent TouchEvent(int fingerId, TouchPhase phase, Vector2 position) {
    return InputEvent{InputEvent::Kind::Touch, fingerId, phase, position, {}};
}

InputEvent KeyEvent(InputEvent::Kind kind, const std::string& name) {
    return InputEvent{kind, 0, TouchPhase::Began, Vector2{0.f}, name};
}

void QueueTap(InputSystem& system, int fingerId, Vector2 position) {
    // Both events carry the same time: injection order keeps the press first, and the limit of one
    // event per finger per frame moves the release to the following frame.
    const double now = Time::unscaledTime();
    system.Schedule(now, TouchEvent(fingerId, TouchPhase::Began, position));
    system.Schedule(now, TouchEvent(fingerId, TouchPhase::Ended, position));
}

}  // namespace

int Input::touchCount() {
    const InputSystem* system = InputSystem::Current();
    return system ? int(system->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    // touchCount() is 0 when no engine runs, so every index is refused here and Current() below is
    // not null.
    if (index < 0 || index >= touchCount()) {
        Log::Error("[Input] GetTouch: index " + std::to_string(index) + " out of range");
        return Touch{};
    }
    return InputSystem::Current()->touches()[size_t(index)];
}

bool Input::GetKey(const std::string& name) {
    const InputSystem* system = InputSystem::Current();
    // The name is checked first, so a misspelt key is logged even when no engine runs.
    return IsKnownKey(name) && system && system->IsKeyHeld(name);
}

bool Input::GetKeyDown(const std::string& name) {
    const InputSystem* system = InputSystem::Current();
    return IsKnownKey(name) && system && system->WentDown(name);
}

bool Input::GetKeyUp(const std::string& name) {
    const InputSystem* system = InputSystem::Current();
    return IsKnownKey(name) && system && system->WentUp(name);
}

Vector3 Input::mousePosition() {
    const InputSystem* system = InputSystem::Current();
    // The system keeps this position after the finger lifts, so it stays readable while no button
    // is held.
    const Vector2 position = system ? system->mousePosition() : Vector2{0.f};
    return Vector3{position.x, position.y, 0.f};
}

bool Input::GetMouseButton(int button) {
    const Touch* touch = FirstTouch();
    // A lifted touch stays listed for its last frame; leaving it out makes this false in the very
    // frame GetMouseButtonUp turns true.
    return button == 0 && touch && !IsTouchOver(touch->phase);
}

bool Input::GetMouseButtonDown(int button) {
    const Touch* touch = FirstTouch();
    return button == 0 && touch && touch->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    const Touch* touch = FirstTouch();
    return button == 0 && touch && IsTouchOver(touch->phase);
}

// The phase isn't checked against the finger's state here; a press of a finger already down, or a
// move of one that isn't, is dropped with a warning on delivery.
void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    if (InputSystem* system = Writable("InjectTouch"))
        system->Schedule(Time::unscaledTime(), TouchEvent(fingerId, phase, position));
}

void Input::InjectKeyDown(const std::string& name) {
    InputSystem* system = Writable("InjectKeyDown");
    if (system && IsKnownKey(name))
        system->Schedule(Time::unscaledTime(), KeyEvent(InputEvent::Kind::KeyDown, name));
}

void Input::InjectKeyUp(const std::string& name) {
    InputSystem* system = Writable("InjectKeyUp");
    if (system && IsKnownKey(name))
        system->Schedule(Time::unscaledTime(), KeyEvent(InputEvent::Kind::KeyUp, name));
}

void Input::Schedule(double time, InputEvent event) {
    // A touch passes without a name check, since its key isn't used.
    if (event.kind != InputEvent::Kind::Touch && !IsKnownKey(event.key)) return;
    if (InputSystem* system = Writable("Schedule")) system->Schedule(time, std::move(event));
}

void Input::InjectTap(Vector2 position) {
    if (InputSystem* system = Writable("InjectTap"))
        QueueTap(*system, system->FreeFingerId(), position);
}

void Input::InjectDoubleTap(Vector2 position) {
    InputSystem* system = Writable("InjectDoubleTap");
    if (!system) return;
    // Both taps must share one id. Asked again after the first tap is queued, the system would
    // name another finger, whose press would arrive in the same frame as the first instead of
    // after its release.
    const int fingerId = system->FreeFingerId();
    QueueTap(*system, fingerId, position);
    QueueTap(*system, fingerId, position);
}

void Input::InjectSwipe(Vector2 from, Vector2 to, float seconds, int frames) {
    InputSystem* system = Writable("InjectSwipe");
    if (!system) return;
    if (frames < 1) {
        Log::Warning("[Input] InjectSwipe: a stroke takes at least one frame");
        // Zero frames would divide by zero below and skip the loop, leaving the finger down.
        frames = 1;
    }
    const int fingerId = system->FreeFingerId();
    const double start = Time::unscaledTime();
    // Negative seconds count as 0; the events then share one time and still arrive one frame
    // apart. With 0.2 seconds and 4 frames, a stroke from x 0 to 100 lands at 0, moves to 25, 50
    // and 75 at 0.05, 0.10 and 0.15, and lifts at 100 at 0.2: five events in all.
    const double step = std::max(0.f, seconds) / frames;
    system->Schedule(start, TouchEvent(fingerId, TouchPhase::Began, from));
    for (int i = 1; i <= frames; ++i) {
        const TouchPhase phase = i == frames ? TouchPhase::Ended : TouchPhase::Moved;
        // The last point is `to` itself, so rounding in the interpolation can't shift the end of
        // the stroke.
        const Vector2 at = i == frames ? to : LerpUnclamped(from, to, float(i) / float(frames));
        system->Schedule(start + step * i, TouchEvent(fingerId, phase, at));
    }
}

}  // namespace platform
