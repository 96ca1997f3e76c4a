/*
 * Resolves an alien's equipped item from its player record: inventory entry, then catalogue
 * record, then sprite. A missing link stops the chain, and the image is left hidden or with its
 * earlier sprite.
 */
#include "game/ui/menus/EquippedItemImage.h"

#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/data/ItemData.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "game/services/SpriteProvider.h"
#include "platform/core/GameObject.h"

namespace Vorta {

std::shared_ptr<PlexaRunnerEngine::ItemData> EquippedItemImage::Show(
    platform::Image* image, const PlexaRunnerEngine::PlayerCharacterLevelData* alien) {
    if (!image) return nullptr;
    const auto* items = alien && alien->Inventory ? &*alien->Inventory : nullptr;
    // A missing alien, a missing inventory and an empty one all count as carrying nothing, which
    // also makes the front() call below valid.
    const bool hasItem = items && !items->empty();
    image->gameObject()->SetActive(hasItem);
    if (!hasItem) return nullptr;
    auto* catalogue = PlexaRunnerEngine::ItemsManager::Instance();
    auto item = catalogue ? catalogue->GetItem(items->front()) : nullptr;
    auto* sprites = SpriteProvider::Instance();
    platform::Sprite* sprite = item && !item->ImagePath.empty() && sprites
                                   ? sprites->GetAtlasSprite(SpriteAtlas::Items, item->ImagePath)
                                   : nullptr;
    if (sprite) image->SetSprite(sprite);
    return item;
}

}  // namespace Vorta
