/*
 * Sends the same animation trigger to three crystal animators on launch, right, left and centre in
 * turn, without calling the base class's launch.
 */
#include "game/enemies/BossInitCristalsTriggerModuleObject.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BossInitCristalsTriggerModuleObject,
                  "Vorta.BossInitCristalsTriggerModuleObject") {
    using Vorta::BossInitCristalsTriggerModuleObject;
    type.Field("CristalRightAnimator", &BossInitCristalsTriggerModuleObject::CristalRightAnimator);
    type.Field("CristalLeftAnimator", &BossInitCristalsTriggerModuleObject::CristalLeftAnimator);
    type.Field("CristalCenterAnimator",
               &BossInitCristalsTriggerModuleObject::CristalCenterAnimator);
}

namespace Vorta {

void BossInitCristalsTriggerModuleObject::LaunchTrigger() {
    // The list holds pointers to the three refs, so the refs themselves are not copied into it.
    for (const auto* crystal :
         {&CristalRightAnimator, &CristalLeftAnimator, &CristalCenterAnimator})
        if (platform::Animator* animator = crystal->Get()) animator->SetTrigger(RAISE_TRIGGER);
}

}  // namespace Vorta
