/*
 * Wraps the base item's start and end in isActive, so an item refused at the level check does not
 * run the base ending.
 */
#include "game/flow/AttackItem.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::AttackItem, "Vorta.AttackItem") {}

namespace Vorta {

void AttackItem::UseItem() {
    if (!CharacterAtRequiredLevel()) return;
    isActive = true;
    GameItem::UseItem();
}

void AttackItem::DisableItemEffect() {
    if (!isActive) return;
    isActive = false;
    GameItem::DisableItemEffect();
}

}  // namespace Vorta
