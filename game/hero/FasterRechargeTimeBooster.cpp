/*
 * Passes the record's percentage to the playing hero's TransformationManager and withdraws it on
 * disable. The manager is looked up afresh on each call through Device(), which gives null when no
 * hero is playing; use then does nothing, while disable still clears IsActive.
 */
#include "game/hero/FasterRechargeTimeBooster.h"

#include "game/aliens/TransformationManager.h"
#include "game/hero/VortaPlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::FasterRechargeTimeBooster, "Vorta.FasterRechargeTimeBooster") {}

namespace Vorta {

namespace {

TransformationManager* Device() {
    VortaPlayerController* hero = VortaPlayerController::Playing();
    return hero ? hero->TransformationManager.Get() : nullptr;
}

}  // namespace

void FasterRechargeTimeBooster::Init() {
    GameBooster::Init();
    SetLocalPosition();
}

void FasterRechargeTimeBooster::UseBooster() {
    auto* device = Device();
    if (!device || !HasRecord()) return;
    device->UseBoosterRechargeTime(Data->Percentage, true);
    IsActive = true;
}

void FasterRechargeTimeBooster::DisableBooster() {
    if (auto* device = Device()) device->UseBoosterRechargeTime(0.f, false);
    IsActive = false;
}

void FasterRechargeTimeBooster::SetLocalPosition() {
    PlaceUnderHero();
}

}  // namespace Vorta
