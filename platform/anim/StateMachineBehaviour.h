#pragma once

#include <memory>

#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

class Animator;

// A listener attached to an animator state in the controller's data. Subclasses register
// with PLATFORM_REGISTER so the controller file can name them and set their fields. Each
// animator plays with its own copies, so a listener may keep per-play state in its fields.
class StateMachineBehaviour : public Object {
    PLATFORM_TYPE(StateMachineBehaviour, Object)

    // When the state starts playing (for a transition's target: when the transition starts).
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                              int /*layerIndex*/) {}
    // At every animator step while the state plays, the step it was entered included.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                               int /*layerIndex*/) {}
    // When the state stops playing (for a transition's source: when the transition ends).
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                             int /*layerIndex*/) {}

    // A new instance of a registered listener type; null for another type or one that cannot
    // be created.
    static std::unique_ptr<StateMachineBehaviour> Create(const TypeInfo& type);
    // A new instance of the same registered type with the same field values; null when the
    // type cannot be created.
    std::unique_ptr<StateMachineBehaviour> Copy() const;
};

}  // namespace platform
