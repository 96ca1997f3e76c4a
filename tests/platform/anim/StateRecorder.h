#pragma once

#include <string>

#include "platform/anim/StateMachineBehaviour.h"

namespace platform::testing {

// A state listener that writes "<label>.enter", ".update" and ".exit" to the AnimationLog
// beside the animator.
class StateRecorder : public StateMachineBehaviour {
    PLATFORM_TYPE(StateRecorder, StateMachineBehaviour)

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&, int) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo&, int) override;

    std::string label;

  private:
    void Record(Animator& animator, const std::string& message) const;
};

}  // namespace platform::testing
