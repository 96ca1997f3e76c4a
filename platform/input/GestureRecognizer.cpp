/*
 * Follows one finger at a time and keeps the state that the gestures share. Update first moves on
 * the state left by the last frame, then ProcessTouches picks up a new touch or passes the tracked
 * one to the OnFinger methods. Those call Report, which sets the state and tells listeners. When
 * the finger is gone, Release or Fail ends the tracking.
 */
#include "platform/input/GestureRecognizer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScreenRaycaster.h"
#include "platform/input/ScreenUnits.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(platform::GestureRecognizer, "GestureRecognizer") {
    type.Field("eventMessageName", &platform::GestureRecognizer::eventMessageName);
}

namespace platform {
namespace {

bool IsOver(GestureState state) {
    return state == GestureState::Ended || state == GestureState::Failed;
}

}  // namespace

GestureRecognizer::GestureRecognizer(std::string messageName)
    : eventMessageName(std::move(messageName)) {}

Vector2 GestureRecognizer::totalMove() const {
    return PixelsToCentimetres(position_ - startPosition_);
}

float GestureRecognizer::elapsedTime() const {
    return float(Time::unscaledTime() - startTime_);
}

void GestureRecognizer::Update() {
    // A final state lasts until the next Update. It is cleared before the touches are read, so a
    // touch that begins now starts from Ready.
    if (IsOver(state_)) state_ = GestureState::Ready;
    if (state_ == GestureState::Started) state_ = GestureState::InProgress;
    if (const InputSystem* input = InputSystem::Current()) ProcessTouches(input->touches());
}

// A recogniser switched off mid-gesture forgets it quietly.
void GestureRecognizer::OnDisable() {
    fingerId_ = -1;
    state_ = GestureState::Ready;
}

void GestureRecognizer::ProcessTouches(const std::vector<Touch>& touches) {
    if (!IsTracking()) {
        // Only a touch that begins on this frame is taken, so a finger already down is ignored. If
        // several begin together, the first in the list wins.
        auto began = std::find_if(touches.begin(), touches.end(),
                                  [](const Touch& t) { return t.phase == TouchPhase::Began; });
        if (began == touches.end()) return;
        Track(began->fingerId, began->position);
        OnFingerDown(*began);
        return;
    }
    const Touch* touch = FindTouch(touches, fingerId_);
    // The finger vanished without an end phase, so the gesture fails without a report.
    if (!touch) {
        Fail();
        return;
    }
    // Updated before the calls below, because totalMove() reads it.
    position_ = touch->position;
    if (IsTouchOver(touch->phase)) {
        OnFingerUp(*touch);
        // Comes after OnFingerUp, which may still report Ended; Release keeps a final state and
        // turns any other into Failed.
        Release();
    } else {
        OnFingerMove(*touch);
    }
}

void GestureRecognizer::Track(int fingerId, Vector2 position) {
    fingerId_ = fingerId;
    position_ = startPosition_ = position;
    startTime_ = Time::unscaledTime();
    const auto* raycaster = GetComponent<ScreenRaycaster>();
    // The selection is fixed at touch-down and does not follow the finger; without a raycaster it
    // is null.
    selection_ = raycaster ? raycaster->Raycast(position) : nullptr;
}

void GestureRecognizer::Report(GestureState state) {
    state_ = state;
    // A listener may destroy this recogniser, so the Ref is tested before any member is used
    // again.
    Ref<GestureRecognizer> self(this);
    OnGesture.Raise(*this);
    if (self && !eventMessageName.empty())
        gameObject()->SendMessage(eventMessageName, Ref<Object>(this));
}

void GestureRecognizer::Release() {
    fingerId_ = -1;
    if (!IsOver(state_)) state_ = GestureState::Failed;
}

void GestureRecognizer::Fail() {
    state_ = GestureState::Failed;
    fingerId_ = -1;
}

const Touch* GestureRecognizer::FindTouch(const std::vector<Touch>& touches, int fingerId) {
    auto it = std::find_if(touches.begin(), touches.end(),
                           [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    // Points into the given vector, so it holds only while that vector is unchanged.
    return it == touches.end() ? nullptr : &*it;
}

}  // namespace platform
