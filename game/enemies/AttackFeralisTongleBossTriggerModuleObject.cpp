/*
 * Runs the base trigger's launch first, then finds the object tagged as boss and asks its
 * scientist component for a front or back tongue attack.
 */
#include "game/enemies/AttackFeralisTongleBossTriggerModuleObject.h"

#include "game/enemies/VortaFeralisBossController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::AttackFeralisTongleBossTriggerModuleObject,
                  "Vorta.AttackFeralisTongleBossTriggerModuleObject") {
    type.Field("AttackFront", &Vorta::AttackFeralisTongleBossTriggerModuleObject::AttackFront);
}

namespace Vorta {

namespace {
constexpr const char* kBossTag = "Boss";
}

void AttackFeralisTongleBossTriggerModuleObject::LaunchTrigger() {
    TriggerModuleObject::LaunchTrigger();
    MakeTongleAttack();
}

void AttackFeralisTongleBossTriggerModuleObject::MakeTongleAttack() {
    platform::GameObject* holder = platform::GameObject::FindWithTag(kBossTag);
    auto* boss = holder ? holder->GetComponent<VortaFeralisBossController>() : nullptr;
    if (!boss) return;
    // AttackFront is false by default, so a trigger that leaves it unset asks for the back attack.
    if (AttackFront)
        boss->TongleAttack();
    else
        boss->TongleAttackBack();
}

}  // namespace Vorta
