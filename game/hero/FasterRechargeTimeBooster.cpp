#include "game/hero/FasterRechargeTimeBooster.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "game/aliens/TransformationManager.h"
#include "game/hero/VortaPlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::FasterRechargeTimeBooster, "Vorta.FasterRechargeTimeBooster") {}

namespace Vorta {

namespace {

TransformationManager* Device() {
    auto* players = PlexaRunnerEngine::GameManager::Instance()->PlayerManager();
    auto* hero =
        players ? dynamic_cast<VortaPlayerController*>(players->PlayerController()) : nullptr;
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
