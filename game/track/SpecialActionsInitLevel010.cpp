/*
 * Starts the level with gestures off in every case, and with the fixed recharge time only when a
 * device exists.
 */
#include "game/track/SpecialActionsInitLevel010.h"

#include "game/aliens/TransformationManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActionsInitLevel010, "Vorta.SpecialActionsInitLevel010") {}

namespace Vorta {

void SpecialActionsInitLevel010::StartLevelAction() {
    DisableHeroGestures();
    if (auto* device = TransformationManager()) device->SetRechargeTime(kRechargeTime);
}

}  // namespace Vorta
