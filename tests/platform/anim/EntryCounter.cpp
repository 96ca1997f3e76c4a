/*
 * Counts state entries and, when the animator's object has an AnimationLog, appends the new total
 * as a line, so a first entry from 0 logs "entries=1".
 */
#include "platform/anim/EntryCounter.h"

#include "platform/anim/AnimationLog.h"
#include "platform/anim/Animator.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(platform::testing::EntryCounter, "Tests.EntryCounter") {
    type.Field("entries", &platform::testing::EntryCounter::entries);
}

namespace platform::testing {

void EntryCounter::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    ++entries;
    if (auto* log = animator.GetComponent<AnimationLog>())
        log->lines.push_back("entries=" + std::to_string(entries));
}

}  // namespace platform::testing
