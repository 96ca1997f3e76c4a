#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace platform {

// The trigger overlaps and solid contacts of one engine, and the messages they send: enter once
// when a pair starts touching, stay at each later physics step, exit when it stops, to the
// components of both colliders' objects (and of their rigidbodies' objects). A pair whose
// collider is disabled, deactivated or destroyed ends with its exit at the next step; a
// destroyed collider is passed as null to the side that survives it.
class ContactTracker {
  public:
    // A pair touching now, as the physics step found it.
    struct Touch {
        Collider* first = nullptr;
        Collider* second = nullptr;
        bool trigger = false;
        // Solid pairs: the contact as each side sees it and each side's velocity.
        ContactPoint contactForFirst;
        ContactPoint contactForSecond;
        Vector3 firstVelocity{0.f};
        Vector3 secondVelocity{0.f};
    };

    // The exits of the pairs ended since the last step: first thing in a step, before the
    // step looks at who touches whom (the messages may change that).
    void DeliverPendingExits();
    // Enters, stays and exits for `touching` (every pair touching now), in the creation order
    // of the colliders.
    void Step(std::vector<Touch>& touching);
    // A trigger that a moving character controller entered between steps: the enter goes out now.
    void EnterTrigger(Collider& controller, Collider& trigger);
    bool IsTouching(const Collider& first, const Collider& second, bool trigger) const;
    // The collider takes no more part: its pairs end, with their exits at the next step when
    // `notify` (not at teardown).
    void Forget(const Collider& collider, bool notify);

  private:
    using Key = std::tuple<int, int, bool>;
    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        Ref<Collider> first;
        Ref<Collider> second;
        // Set once the enter went out: only then does the pair owe an exit.
        bool announced = false;
    };
    struct Event {
        Key key;
        Phase phase;
        Pair pair;
        Touch touch;
    };

    static Key KeyOf(const Collider& first, const Collider& second, bool trigger);
    void Deliver(Event& event);

    std::map<Key, Pair> pairs_;
    std::vector<Event> pendingExits_;
};

}  // namespace platform
