/*
 * Turns the pairs found touching at each physics step into enter, stay and exit messages by
 * comparing them with the pairs kept from before. Step brings pairs_ up to date and only then
 * delivers, because messages run game code that can come back through Forget or EnterTrigger and
 * change it. Forget sends nothing itself: it queues exits, which DeliverPendingExits sends later.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <array>

#include "platform/core/GameObject.h"
#include "platform/physics/ComponentMessages.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

// The objects that hear about a collider's pairs: its own and its rigidbody's (null when the
// same). Held in place: every message of every step asks.
std::array<Ref<GameObject>, 2> Receivers(Collider& collider) {
    std::array<Ref<GameObject>, 2> receivers{Ref<GameObject>(collider.gameObject())};
    if (Rigidbody* body = collider.attachedRigidbody();
        body && body->gameObject() != collider.gameObject())
        receivers[1] = Ref<GameObject>(body->gameObject());
    return receivers;
}

template <class Call>
void SendToReceivers(Collider& self, const char* message, Call&& call) {
    // The receivers are looked up once, before the first message, so a handler that changes the
    // hierarchy does not change who hears this one; a receiver destroyed meanwhile is skipped.
    for (const Ref<GameObject>& receiver : Receivers(self))
        if (receiver) SendToComponents(*receiver, message, call);
}

// The names must stay in the order of Phase, whose value is the index.
const char* TriggerMessage(int phase) {
    static const char* const names[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    return names[phase];
}

const char* CollisionMessage(int phase) {
    static const char* const names[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    return names[phase];
}

}  // namespace

// Sorting the ids makes both argument orders one key: 7 and 3 give (3, 7) either way. The trigger
// flag keeps an overlap apart from a solid contact of the same two colliders.
ContactTracker::Key ContactTracker::KeyOf(const Collider& first, const Collider& second,
                                          bool trigger) {
    const int a = first.GetInstanceID(), b = second.GetInstanceID();
    return {std::min(a, b), std::max(a, b), trigger};
}

bool ContactTracker::IsTouching(const Collider& first, const Collider& second, bool trigger) const {
    return pairs_.count(KeyOf(first, second, trigger)) > 0;
}

void ContactTracker::Forget(const Collider& collider, bool notify) {
    const int id = collider.GetInstanceID();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        const auto& [low, high, trigger] = it->first;
        if (low != id && high != id) {
            ++it;
            continue;
        }
        // A pair whose enter never went out leaves without an exit. The event carries a copy of
        // the pair, as the entry is erased next.
        if (notify && it->second.announced)
            pendingExits_.push_back({it->first, Phase::Exit, it->second, {}});
        it = pairs_.erase(it);
    }
}

void ContactTracker::EnterTrigger(Collider& controller, Collider& trigger) {
    const Key key = KeyOf(controller, trigger, true);
    if (pairs_.count(key)) return;
    const bool controllerFirst = controller.GetInstanceID() < trigger.GetInstanceID();
    Pair pair{controllerFirst ? &controller : &trigger, controllerFirst ? &trigger : &controller};
    // Stored before delivery, since Deliver drops an enter whose pair is not in pairs_. If the two
    // still touch at the next Step, the announced pair gets a stay, not a second enter.
    pairs_.emplace(key, pair);
    Event event{key, Phase::Enter, pair, {}};
    Deliver(event);
}

void ContactTracker::DeliverPendingExits() {
    std::vector<Event> exits;
    // Handlers may queue further exits through Forget; those go into the emptied member and wait
    // for the next call.
    exits.swap(pendingExits_);
    for (Event& event : exits) Deliver(event);
}

void ContactTracker::Step(std::vector<Touch>& touching) {
    // The lower id goes first, as in Key; contacts and velocities swap too, so that they stay with
    // their own collider.
    for (Touch& touch : touching)
        if (touch.first->GetInstanceID() > touch.second->GetInstanceID()) {
            std::swap(touch.first, touch.second);
            std::swap(touch.contactForFirst, touch.contactForSecond);
            std::swap(touch.firstVelocity, touch.secondVelocity);
        }
    std::vector<Event> events;
    std::vector<Key> current;
    events.reserve(touching.size() + pairs_.size());
    current.reserve(touching.size());
    for (const Touch& touch : touching) {
        const Key key = KeyOf(*touch.first, *touch.second, touch.trigger);
        current.push_back(key);
        auto it = pairs_.find(key);
        if (it == pairs_.end()) it = pairs_.emplace(key, Pair{touch.first, touch.second}).first;
        events.push_back(
            {key, it->second.announced ? Phase::Stay : Phase::Enter, it->second, touch});
    }
    std::sort(current.begin(), current.end());
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (std::binary_search(current.begin(), current.end(), it->first)) {
            ++it;
            continue;
        }
        events.push_back({it->first, Phase::Exit, it->second, {}});
        it = pairs_.erase(it);
    }
    // Ordering by key mixes enters, stays and exits by collider id instead of sending the exits
    // last.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.key < b.key; });
    for (Event& event : events) Deliver(event);
}

// Messages run game code, which may end pairs, disable or destroy colliders or move: each
// event checks that its pair still stands before it goes out.
void ContactTracker::Deliver(Event& event) {
    if (event.phase != Phase::Exit) {
        auto it = pairs_.find(event.key);
        if (it == pairs_.end()) return;
        // Set before sending: if a handler ends this pair, Forget sees the flag and can queue the
        // exit now owed.
        it->second.announced = true;
    } else if (!event.pair.announced) {
        // An exit's pair has already left pairs_, so the flag in the event's own copy decides.
        return;
    }
    const bool trigger = std::get<2>(event.key);
    const int phase = int(event.phase);
    Collider* first = event.pair.first.Get();
    Collider* second = event.pair.second.Get();
    auto send = [&](Collider* self, Collider* other, const ContactPoint& contact,
                    Vector3 selfVelocity, Vector3 otherVelocity) {
        // A destroyed side hears nothing, while the surviving side still gets its message, with
        // null for the other.
        if (!self) return;
        if (trigger) {
            SendToReceivers(*self, TriggerMessage(phase), [&](Component& c) {
                if (event.phase == Phase::Enter)
                    c.OnTriggerEnter(other);
                else if (event.phase == Phase::Stay)
                    c.OnTriggerStay(other);
                else
                    c.OnTriggerExit(other);
            });
            return;
        }
        // Velocity as seen from self: self at (2, 0, 0) and a resting other give (-2, 0, 0). An
        // exit carries a default Touch, so its value is zero.
        Collision collision{Ref<Collider>(other), {}, otherVelocity - selfVelocity};
        if (event.phase != Phase::Exit) collision.contacts.push_back(contact);
        SendToReceivers(*self, CollisionMessage(phase), [&](Component& c) {
            if (event.phase == Phase::Enter)
                c.OnCollisionEnter(collision);
            else if (event.phase == Phase::Stay)
                c.OnCollisionStay(collision);
            else
                c.OnCollisionExit(collision);
        });
    };
    const Touch& t = event.touch;
    send(first, second, t.contactForFirst, t.firstVelocity, t.secondVelocity);
    // The first side's messages may have destroyed either collider.
    send(event.pair.second.Get(), event.pair.first.Get(), t.contactForSecond, t.secondVelocity,
         t.firstVelocity);
}

}  // namespace platform
