/*
 * Enables a follow component on request, either within the same call or through a named, delayed
 * invoke.
 */
#include "game/track/AlphaCameraFollowTest.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::AlphaCameraFollowTest, "Vorta.AlphaCameraFollowTest") {
    type.Field("FollowTarget", &Vorta::AlphaCameraFollowTest::FollowTarget);
    type.Field("Delay", &Vorta::AlphaCameraFollowTest::Delay);
    // Registered by name because StartRunProcess hands that same string to Invoke; the two must
    // stay equal.
    type.Method("EnableFollowTarget", &Vorta::AlphaCameraFollowTest::EnableFollowTarget);
}

namespace Vorta {

void AlphaCameraFollowTest::StartRunProcess(bool instantly) {
    if (instantly)
        EnableFollowTarget();
    else
        Invoke("EnableFollowTarget", Delay);
}

void AlphaCameraFollowTest::EnableFollowTarget() {
    if (auto* follow = FollowTarget.Get()) follow->SetEnabled(true);
}

}  // namespace Vorta
