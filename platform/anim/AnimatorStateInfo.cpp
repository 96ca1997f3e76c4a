/*
 * Captures a state's length and loop flag with a play time, and shares ownership of the state to
 * answer name and tag queries.
 */
#include "platform/anim/AnimatorStateInfo.h"

#include "platform/anim/AnimatorController.h"

namespace platform {

// The state must not be null; state_ is declared last, so the move follows the reads.
AnimatorStateInfo::AnimatorStateInfo(std::shared_ptr<const AnimatorState> state,
                                     float normalizedTime)
    : normalizedTime(normalizedTime),
      length(state->length),
      loop(state->loop),
      state_(std::move(state)) {}

bool AnimatorStateInfo::IsName(const std::string& name) const {
    return state_ && (name == state_->name || name == state_->fullPath);
}

bool AnimatorStateInfo::IsTag(const std::string& tag) const {
    return state_ && tag == state_->tag;
}

}  // namespace platform
