/*
 * Resolves an item by id and passes the player's own record of it to the avatar. Init does the
 * lookup and the hand-over, and InitControllers then initialises the avatar.
 */
#include "game/ui/hud/UIHUDCollectibleItem.h"

#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/data/ItemData.h"
#include "PlexaRunnerEngine/data/PlayerCollectibleItemData.h"
#include "game/flow/VortaPlayerManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDCollectibleItem, "Vorta.UIHUDCollectibleItem") {
    type.Field("CollectibleItemId", &Vorta::UIHUDCollectibleItem::CollectibleItemId);
    type.Field("Avatar", &Vorta::UIHUDCollectibleItem::Avatar);
}

namespace Vorta {

void UIHUDCollectibleItem::Init(bool forceLoad) {
    if (!CollectibleItemId.empty()) {
        auto* items = PlexaRunnerEngine::ItemsManager::Instance();
        collectibleItemData_ = items ? items->GetItem(CollectibleItemId) : nullptr;
        // The inventory is searched only for an item the items manager knows.
        if (collectibleItemData_) LoadCollectibleItemData(forceLoad);
    }
    // Runs last, so that the record is in place before the avatar is initialised.
    UIBaseController::Init(forceLoad);
}

void UIHUDCollectibleItem::InitControllers(bool /*forceLoad*/) {
    if (Avatar) Avatar->Init(true);
}

void UIHUDCollectibleItem::LoadCollectibleItemData(bool /*forceLoad*/) {
    auto* players = VortaPlayerManager::Instance();
    if (!players || !Avatar) return;
    // The loop does not stop at a match: with two records of the id, the second replaces the
    // first. With none, the avatar keeps what it had.
    for (const auto& record : players->GetPlayerInventory())
        if (record && record->Id == CollectibleItemId) Avatar->CollectibleItemData = record;
}

}  // namespace Vorta
