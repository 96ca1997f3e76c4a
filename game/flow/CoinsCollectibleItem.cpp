/*
 * Hands the item's percentage to the score manager, and makes no call to withdraw it when the
 * item's object is destroyed.
 */
#include "game/flow/CoinsCollectibleItem.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "game/flow/VortaScoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::CoinsCollectibleItem, "Vorta.CoinsCollectibleItem") {}

namespace Vorta {

void CoinsCollectibleItem::UseItem() {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    // The cast yields null for a score manager of another type as well as for a missing one, and
    // the item then does nothing.
    auto* score = game ? dynamic_cast<VortaScoreManager*>(game->ScoreManager()) : nullptr;
    if (Data && score) score->SetItemCoinMultiplier(Data->Percentage);
}

void CoinsCollectibleItem::DisableItemEffect() {
    platform::Object::Destroy(gameObject());
}

}  // namespace Vorta
