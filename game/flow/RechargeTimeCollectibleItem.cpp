#include "game/flow/RechargeTimeCollectibleItem.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "game/aliens/TransformationManager.h"
#include "game/hero/VortaPlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::RechargeTimeCollectibleItem, "Vorta.RechargeTimeCollectibleItem") {}

namespace Vorta {

void RechargeTimeCollectibleItem::UseItem() {
    auto* players = PlexaRunnerEngine::GameManager::Instance()->PlayerManager();
    auto* hero =
        players ? dynamic_cast<VortaPlayerController*>(players->PlayerController()) : nullptr;
    if (Data && hero && hero->TransformationManager)
        hero->TransformationManager->UseItemRechargeTime(Data->Percentage);
}

void RechargeTimeCollectibleItem::DisableItemEffect() {
    platform::Object::Destroy(gameObject());
}

}  // namespace Vorta
