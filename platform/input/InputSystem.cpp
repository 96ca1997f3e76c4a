/*
 * Keeps waiting events per finger or key and, as each frame begins, turns the due ones into the
 * touches and key sets that the frame reads. channels_ holds the events and heads_ the first of
 * each channel, so scheduling, delivery and requeueing must change both together. touches_ and
 * touchIndex_ are tied in the same way: the index is rebuilt after touches are removed and
 * extended when one is added.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/input/ScreenUnits.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/SystemLookup.h"
#include "platform/loop/Time.h"
#include "platform/math/Vectors.h"

namespace platform {
namespace {

// Frame times accumulate in floating point; an event due "now" must not slip a frame.
constexpr double kTimeSlack = 1e-6;
// How close in time and space a touch must follow the previous release to count as its next tap.
constexpr double kMultiTapSeconds = 0.5;
constexpr float kMultiTapCentimetres = 1.f;

}  // namespace

PLATFORM_ENGINE_SYSTEM(InputSystem, 10);

InputSystem* InputSystem::Current() {
    return SystemLookup<InputSystem>::Current();
}

InputSystem::~InputSystem() {
    SystemLookup<InputSystem>::Forget(this);
}

void InputSystem::OnFrameBegin() {
    // Ageing comes before delivery; the other way round, a new Began would turn Stationary and a
    // new Ended would vanish before being read.
    AgeTouches();
    down_.clear();
    up_.clear();
    DeliverDueEvents(Time::unscaledTime());
    if (!touches_.empty()) mousePosition_ = touches_.front().position;
}

InputSystem::Channel InputSystem::ChannelOf(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Touch) return event.fingerId;
    return event.key;
}

void InputSystem::Schedule(double time, InputEvent event) {
    const Channel channel = ChannelOf(event);
    auto& queue = channels_[channel];
    // The new event may precede the one now first, so the old head is taken out before the insert.
    // With one waiting at 2.0, an event for 1.5 becomes the head.
    if (!queue.empty()) heads_.erase({queue.begin()->first, channel});
    queue.emplace(Order{time, injected_++}, std::move(event));
    heads_.emplace(queue.begin()->first, channel);
}

// The id isn't reserved: until an event is scheduled for it, another call returns the same one.
int InputSystem::FreeFingerId() {
    while (IsFingerBusy(freeFingerFrom_)) ++freeFingerFrom_;
    return freeFingerFrom_;
}

bool InputSystem::IsFingerBusy(int fingerId) const {
    return touchIndex_.count(fingerId) > 0 || channels_.count(fingerId) > 0;
}

// Called wherever a finger may stop being busy, so the search start stays below every free id.
void InputSystem::FingerMayBeFree(int fingerId) {
    if (fingerId >= 0) freeFingerFrom_ = std::min(freeFingerFrom_, fingerId);
}

// Lifted fingers go; the others hold still until an event moves them.
void InputSystem::AgeTouches() {
    std::erase_if(touches_, [this](const Touch& touch) {
        if (!IsTouchOver(touch.phase)) return false;
        // The claim outlives the release by design of the frame order: TapGesture still reads it
        // while handling the lift, and the id starts unclaimed when used again.
        claimed_.erase(touch.fingerId);
        FingerMayBeFree(touch.fingerId);
        return true;
    });
    touchIndex_.clear();
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2{0.f};
        // The map's size before the insert is this touch's place in the vector.
        touchIndex_.emplace(touch.fingerId, touchIndex_.size());
    }
}

void InputSystem::DeliverDueEvents(double now) {
    std::vector<Channel> served;
    while (!heads_.empty() && heads_.begin()->first.first <= now + kTimeSlack) {
        // The channel's next event isn't put into heads_ until the loop is over, which is what
        // holds a channel to one event a frame.
        Channel channel = heads_.extract(heads_.begin()).value().second;
        auto& queue = channels_.at(channel);
        const InputEvent& event = queue.begin()->second;
        if (event.kind == InputEvent::Kind::Touch)
            ApplyTouch(event, now);
        else
            ApplyKey(event);
        // Erased only once applied, because `event` refers into the queue.
        queue.erase(queue.begin());
        served.push_back(std::move(channel));
    }
    for (const Channel& channel : served) Requeue(channel);
}

void InputSystem::Requeue(const Channel& channel) {
    auto found = channels_.find(channel);
    if (!found->second.empty()) {
        heads_.emplace(found->second.begin()->first, channel);
        return;
    }
    // An empty queue can't stay, since IsFingerBusy takes a channel's mere presence as waiting
    // events.
    channels_.erase(found);
    if (const int* fingerId = std::get_if<int>(&channel)) FingerMayBeFree(*fingerId);
}

void InputSystem::ApplyTouch(const InputEvent& event, double now) {
    Touch* touch = FindTouch(event.fingerId);
    if (event.phase == TouchPhase::Began) {
        if (touch) {
            Log::Warning("[InputSystem] finger " + std::to_string(event.fingerId) +
                         " is already down; its new touch is dropped");
            return;
        }
        // The index is the size before push_back, the place the new touch is about to take.
        touchIndex_.emplace(event.fingerId, touches_.size());
        touches_.push_back(Touch{event.fingerId, TouchPhase::Began, event.position, Vector2{0.f},
                                 TapCountAt(event.position, now)});
        return;
    }
    if (!touch) {
        Log::Warning("[InputSystem] finger " + std::to_string(event.fingerId) +
                     " is not down; its event is dropped");
        return;
    }
    // Taken before the position is overwritten; with one event a frame, it is the finger's whole
    // move in this frame.
    touch->deltaPosition = event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase;
    // A cancelled touch leaves no release, so it can't be the first half of a multi-tap.
    if (event.phase == TouchPhase::Ended)
        lastRelease_ = Release{now, event.position, touch->tapCount};
}

void InputSystem::ApplyKey(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::KeyDown) {
        // A repeated press of a held key isn't a new press, and a release of a key that isn't held
        // is ignored.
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
    auto found = touchIndex_.find(fingerId);
    return found == touchIndex_.end() ? nullptr : &touches_[found->second];
}

}  // namespace platform
