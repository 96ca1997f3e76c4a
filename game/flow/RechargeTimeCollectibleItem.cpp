/*
 * Passes the item's percentage to the transformation manager of the hero in play. Ending the
 * effect destroys the item's object and makes no call to shorten the form again.
 */
#include "game/flow/RechargeTimeCollectibleItem.h"

#include "game/aliens/TransformationManager.h"
#include "game/hero/VortaPlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::RechargeTimeCollectibleItem, "Vorta.RechargeTimeCollectibleItem") {}

namespace Vorta {

void RechargeTimeCollectibleItem::UseItem() {
    VortaPlayerController* hero = VortaPlayerController::Playing();
    // Without a record, a hero or a transformation manager, the item does nothing.
    if (Data && hero && hero->TransformationManager)
        hero->TransformationManager->UseItemRechargeTime(Data->Percentage);
}

void RechargeTimeCollectibleItem::DisableItemEffect() {
    platform::Object::Destroy(gameObject());
}

}  // namespace Vorta
