/*
 * Plays one layer of an animator in normalized time, where 1 is one full play of a state. Advance
 * moves the current and the blended-to state, FindTransition picks what may fire, BeginTransition
 * fills next, ProgressTransition counts the blend's seconds and CompleteTransition moves next into
 * current. The layer definition is held by pointer, so it must outlive this object.
 */
#include "platform/anim/AnimatorLayerRuntime.h"

namespace platform {

AnimatorLayerRuntime::AnimatorLayerRuntime(const AnimatorControllerLayer& definition)
    : definition_(&definition) {
    for (const auto& state : definition.states) {
        // Adds a list even for a state without listeners, so that listeners_ keeps the same
        // indexes as definition.states.
        auto& copies = listeners_.emplace_back();
        for (const auto& behaviour : state->behaviours)
            if (auto copy = behaviour->Copy()) copies.push_back(std::move(copy));
    }
    Reset();
}

void AnimatorLayerRuntime::Reset() {
    current.Enter(definition_->defaultState, 0.0);
    next.Leave();
    weight = definition_->defaultWeight;
    entered = false;
    request.reset();
    quietState_ = -1;
}

void AnimatorLayerRuntime::Advance(double delta, const AnimatorParameters& parameters) {
    for (PlayingState* playing : {&current, &next}) {
        if (playing->state() < 0) continue;
        const AnimatorState& state = State(playing->state());
        double speed = state.speed;
        if (state.speedParameter >= 0) speed *= parameters.Get(state.speedParameter);
        // Seconds become plays: 0.5 s at speed 2 in a 4 s state adds 0.25.
        playing->Advance(delta * speed / state.length);
    }
}

const AnimatorStateTransition* AnimatorLayerRuntime::FindTransition(
    const AnimatorParameters& parameters) {
    const int state = current.state();
    if (state < 0) return nullptr;
    if (state == quietState_ && parameters.Version() == quietVersion_) return nullptr;
    bool timed = false;
    for (const auto* transitions : {&definition_->anyStateTransitions, &State(state).transitions})
        for (const auto& transition : *transitions) {
            timed = timed || transition.hasExitTime;
            if (Ready(transition, parameters)) {
                quietState_ = -1;
                return &transition;
            }
        }
    // Time alone can make an exit time ready, so a search that met one is not remembered;
    // otherwise later calls return at once until the state or the version changes.
    quietState_ = timed ? -1 : state;
    quietVersion_ = parameters.Version();
    return nullptr;
}

bool AnimatorLayerRuntime::Ready(const AnimatorStateTransition& transition,
                                 const AnimatorParameters& parameters) const {
    if (transition.hasExitTime &&
        !current.ExitTimeReached(transition.exitTime, State(current.state()).loop))
        return false;
    return parameters.Hold(transition.conditions);
}

void AnimatorLayerRuntime::BeginTransition(int destination, double seconds) {
    next.Enter(destination, 0.0);
    transitionSeconds_ = seconds;
    transitionElapsed_ = 0.0;
}

bool AnimatorLayerRuntime::ProgressTransition(double delta) {
    transitionElapsed_ += delta;
    return transitionElapsed_ + PlayingState::kTolerance >= transitionSeconds_;
}

PlayingState AnimatorLayerRuntime::CompleteTransition() {
    PlayingState left = current;
    // Copies next with its time and window, so the new current state goes on from where the blend
    // brought it.
    current = next;
    next.Leave();
    return left;
}

void AnimatorLayerRuntime::FinishCurrentState() {
    if (InTransition()) {
        // With the elapsed time at the full duration, the next ProgressTransition returns true for
        // a delta of zero or more.
        transitionElapsed_ = transitionSeconds_;
        next.JumpToEnd(State(next.state()).loop);
    } else if (current.state() >= 0) {
        current.JumpToEnd(State(current.state()).loop);
    }
}

AnimatorStateInfo AnimatorLayerRuntime::Info(const PlayingState& playing) const {
    if (playing.state() < 0) return {};
    return AnimatorStateInfo(definition_->states[playing.state()], float(playing.time()));
}

}  // namespace platform
