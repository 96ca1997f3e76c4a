/*
 * Registers AnimationLog's methods under the names by which messages find them, and holds the one
 * method that can remove its own object.
 */
#include "platform/anim/AnimationLog.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(platform::testing::AnimationLog, "Tests.AnimationLog") {
    using Log = platform::testing::AnimationLog;
    type.Method("Step", &Log::Step).Method("Say", &Log::Say).Method("Weigh", &Log::Weigh);
    type.Method("Land", &Log::Land).Method("OnAnimatorIK", &Log::OnAnimatorIK);
}

namespace platform::testing {

void AnimationLog::Land() {
    // Recorded first: after DestroyImmediate no member may be touched.
    lines.push_back("Land");
    if (onLand == OnLand::Deactivate) gameObject()->SetActive(false);
    if (onLand == OnLand::Destroy) Object::DestroyImmediate(gameObject());
}

}  // namespace platform::testing
