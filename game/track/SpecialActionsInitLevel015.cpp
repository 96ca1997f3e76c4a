/*
 * Starts the level by handing the device a recharge time that can be set per action, 20 by
 * default; without a device nothing happens.
 */
#include "game/track/SpecialActionsInitLevel015.h"

#include "game/aliens/TransformationManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActionsInitLevel015, "Vorta.SpecialActionsInitLevel015") {
    type.Field("NewRechargeTime", &Vorta::SpecialActionsInitLevel015::NewRechargeTime);
}

namespace Vorta {

void SpecialActionsInitLevel015::StartLevelAction() {
    if (auto* device = TransformationManager()) device->SetRechargeTime(NewRechargeTime);
}

}  // namespace Vorta
