#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorParameters.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/anim/PlayingState.h"
#include "platform/anim/StateMachineBehaviour.h"

namespace platform {

// The playback of one layer of one animator: its current state, the state a transition blends
// to, the layer weight, the Play or CrossFade request left for the next step, and this
// animator's own copies of the states' listeners.
class AnimatorLayerRuntime {
  public:
    // What Play and CrossFade ask for; applied at the start of the layer's next step.
    struct Request {
        int state = -1;
        double normalizedTime = 0.0;
        double fadeSeconds = 0.0;  // 0 plays at once
    };

    explicit AnimatorLayerRuntime(const AnimatorControllerLayer& definition);

    const AnimatorControllerLayer& definition() const { return *definition_; }
    const AnimatorState& State(int state) const { return *definition_->states[state]; }
    const std::vector<std::shared_ptr<StateMachineBehaviour>>& Listeners(int state) const {
        return listeners_[state];
    }

    // Back to the default state, not yet entered, at the default weight.
    void Reset();

    PlayingState current;
    PlayingState next;  // the state a transition blends to; none outside transitions
    float weight = 1.f;
    // False until the first step has entered the current state.
    bool entered = false;
    std::optional<Request> request;

    bool InTransition() const { return next.state() >= 0; }
    void Advance(double delta, const AnimatorParameters& parameters);
    // The first transition ready to fire: from any state first, then the current state's.
    const AnimatorStateTransition* FindTransition(const AnimatorParameters& parameters);
    void BeginTransition(int destination, double seconds);
    // True once the transition's duration has passed.
    bool ProgressTransition(double delta);
    // The blended-to state becomes current; returns the state that left.
    PlayingState CompleteTransition();
    // The test hook: the current play ends (a transition with it) at the next step.
    void FinishCurrentState();

    AnimatorStateInfo Info(const PlayingState& playing) const;

  private:
    bool Ready(const AnimatorStateTransition& transition,
               const AnimatorParameters& parameters) const;

    const AnimatorControllerLayer* definition_;
    std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>> listeners_;
    double transitionSeconds_ = 0.0;
    double transitionElapsed_ = 0.0;
    // The current state whose transitions last found none ready, and the parameters' version
    // then: none can be ready before either changes, as none of them waits for an exit time.
    int quietState_ = -1;
    std::uint64_t quietVersion_ = 0;
};

}  // namespace platform
