#pragma once

#include "platform/anim/StateMachineBehaviour.h"

namespace platform::testing {

// A state listener that counts its entries from an authored start and logs the count.
class EntryCounter : public StateMachineBehaviour {
    PLATFORM_TYPE(EntryCounter, StateMachineBehaviour)

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override;

    int entries = 0;
};

}  // namespace platform::testing
