/*
 * Turns the three state callbacks into log lines through one shared helper, which joins the
 * registered label to the event name.
 */
#include "platform/anim/StateRecorder.h"

#include "platform/anim/AnimationLog.h"
#include "platform/anim/Animator.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(platform::testing::StateRecorder, "Tests.StateRecorder") {
    type.Field("label", &platform::testing::StateRecorder::label);
}

namespace platform::testing {

void StateRecorder::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    Record(animator, "enter");
}
void StateRecorder::OnStateUpdate(Animator& animator, const AnimatorStateInfo&, int) {
    Record(animator, "update");
}
void StateRecorder::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    Record(animator, "exit");
}

// With the label "A", an enter adds "A.enter". Without an AnimationLog on the animator's object
// nothing is written and the callback simply returns.
void StateRecorder::Record(Animator& animator, const std::string& message) const {
    if (auto* log = animator.GetComponent<AnimationLog>())
        log->lines.push_back(label + "." + message);
}

}  // namespace platform::testing
