#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/Touch.h"
#include "platform/loop/Event.h"
#include "platform/math/MathTypes.h"

namespace platform {

// Where a recogniser stands. It is Ready until it recognises its gesture; a continuous gesture
// (drag, pinch) then goes Started, InProgress while it lasts and Ended; a gesture that gives up
// is Failed. Started, Ended and Failed last the frame they happen in; after Ended and Failed the
// recogniser is Ready again.
enum class GestureState : int { Ready = 0, Started = 1, InProgress = 2, Failed = 3, Ended = 4 };

// Base of the gesture recognisers: components that read this frame's touches in Update and
// report what they recognise. Each report raises OnGesture and sends the message
// `eventMessageName` to the components of the recogniser's own object with the recogniser as
// its argument, so a manager beside it receives taps by registering `void OnTap(TapGesture*)`
// as method "OnTap". Positions are pixels from the bottom-left; distances and thresholds are
// centimetres on the screen (by its dpi). The gesture's selection is the object under the
// touch-down point, found by the ScreenRaycaster on the same object.
//
// A custom gesture derives from this class. One that follows a single finger overrides the
// finger hooks: the first finger to touch down is followed until it lifts, and a recogniser
// that neither recognised nor failed by then fails. Any other overrides ProcessTouches.
class GestureRecognizer : public Behaviour {
    PLATFORM_TYPE(GestureRecognizer, Behaviour)

    GestureState state() const { return state_; }
    // The finger followed; -1 between gestures.
    int fingerId() const { return fingerId_; }
    Vector2 position() const { return position_; }
    Vector2 startPosition() const { return startPosition_; }
    // From the touch-down point to the current position.
    Vector2 totalMove() const;
    // Seconds of unscaled time since the touch-down.
    float elapsedTime() const;
    GameObject* selection() const { return selection_.Get(); }

    std::string eventMessageName;
    Event<GestureRecognizer&> OnGesture;

    void Update() override;
    void OnDisable() override;

  protected:
    explicit GestureRecognizer(std::string messageName);

    virtual void ProcessTouches(const std::vector<Touch>& touches);
    virtual void OnFingerDown(const Touch& /*touch*/) {}
    virtual void OnFingerMove(const Touch& /*touch*/) {}
    // Ended or Canceled.
    virtual void OnFingerUp(const Touch& /*touch*/) {}

    // Starts following a gesture at `position` (a finger, or the middle of several).
    void Track(int fingerId, Vector2 position);
    bool IsTracking() const { return fingerId_ >= 0; }
    void SetPosition(Vector2 position) { position_ = position; }
    void Report(GestureState state);
    // Stops following; a gesture neither Ended nor Failed by then fails without a report.
    void Release();
    void Fail();
    static const Touch* FindTouch(const std::vector<Touch>& touches, int fingerId);

  private:
    GestureState state_ = GestureState::Ready;
    int fingerId_ = -1;
    Vector2 position_{0.f};
    Vector2 startPosition_{0.f};
    double startTime_ = 0.0;
    Ref<GameObject> selection_;
};

}  // namespace platform
