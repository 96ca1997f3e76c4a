#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/input/ScreenUnits.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/math/Vectors.h"

namespace platform {
namespace {

// Frame times accumulate in floating point; an event due "now" must not slip a frame.
constexpr double kTimeSlack = 1e-6;
// How close in time and space a touch must follow the previous release to count as its next tap.
constexpr double kMultiTapSeconds = 0.5;
constexpr float kMultiTapCentimetres = 1.f;

std::string ConflictKey(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Touch) return "finger " + std::to_string(event.fingerId);
    return "key " + event.key;
}

}  // namespace

PLATFORM_ENGINE_SYSTEM(InputSystem, 10);

InputSystem* InputSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<InputSystem>() : nullptr;
}

void InputSystem::OnFrameBegin() {
    AgeTouches();
    down_.clear();
    up_.clear();
    DeliverDueEvents(Time::unscaledTime());
    if (!touches_.empty()) mousePosition_ = touches_.front().position;
}

void InputSystem::Schedule(double time, InputEvent event) {
    auto at = std::upper_bound(queue_.begin(), queue_.end(), time,
                               [](double t, const Timed& queued) { return t < queued.time; });
    queue_.insert(at, Timed{time, std::move(event)});
}

int InputSystem::FreeFingerId() const {
    std::set<int> used;
    for (const Touch& touch : touches_) used.insert(touch.fingerId);
    for (const Timed& queued : queue_)
        if (queued.event.kind == InputEvent::Kind::Touch) used.insert(queued.event.fingerId);
    int id = 0;
    while (used.count(id)) ++id;
    return id;
}

// Lifted fingers go; the others hold still until an event moves them.
void InputSystem::AgeTouches() {
    std::erase_if(touches_, [this](const Touch& touch) {
        if (!IsTouchOver(touch.phase)) return false;
        claimed_.erase(touch.fingerId);
        return true;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2{0.f};
    }
}

void InputSystem::DeliverDueEvents(double now) {
    std::set<std::string> delivered;
    while (!queue_.empty() && queue_.front().time <= now + kTimeSlack) {
        const InputEvent& event = queue_.front().event;
        if (!delivered.insert(ConflictKey(event)).second) break;
        if (event.kind == InputEvent::Kind::Touch)
            ApplyTouch(event, now);
        else
            ApplyKey(event);
        queue_.pop_front();
    }
}

void InputSystem::ApplyTouch(const InputEvent& event, double now) {
    Touch* touch = FindTouch(event.fingerId);
    if (event.phase == TouchPhase::Began) {
        if (touch) {
            Log::Warning("[InputSystem] finger " + std::to_string(event.fingerId) +
                         " is already down; its new touch is dropped");
            return;
        }
        touches_.push_back(Touch{event.fingerId, TouchPhase::Began, event.position, Vector2{0.f},
                                 TapCountAt(event.position, now)});
        return;
    }
    if (!touch) {
        Log::Warning("[InputSystem] finger " + std::to_string(event.fingerId) +
                     " is not down; its event is dropped");
        return;
    }
    touch->deltaPosition = event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase;
    if (event.phase == TouchPhase::Ended)
        lastRelease_ = Release{now, event.position, touch->tapCount};
}

void InputSystem::ApplyKey(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::KeyDown) {
        if (held_.insert(event.key).second) down_.insert(event.key);
    } else if (held_.erase(event.key)) {
        up_.insert(event.key);
    }
}

int InputSystem::TapCountAt(Vector2 position, double now) const {
    const bool follows =
        lastRelease_ && now - lastRelease_->time <= kMultiTapSeconds + kTimeSlack &&
        PixelsToCentimetres(Distance(position, lastRelease_->position)) <= kMultiTapCentimetres;
    return follows ? lastRelease_->tapCount + 1 : 1;
}

Touch* InputSystem::FindTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

}  // namespace platform
