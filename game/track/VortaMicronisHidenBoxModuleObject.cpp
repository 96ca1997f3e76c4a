/*
 * Fires the "Appear" trigger each time the object is enabled, on an animator found among it and
 * its children, if there is one.
 */
#include "game/track/VortaMicronisHidenBoxModuleObject.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaMicronisHidenBoxModuleObject,
                  "Vorta.VortaMicronisHidenBoxModuleObject") {}

namespace Vorta {

void VortaMicronisHidenBoxModuleObject::OnEnable() {
    if (auto* animator = gameObject()->GetComponentInChildren<platform::Animator>())
        animator->SetTrigger("Appear");
}

}  // namespace Vorta
