/*
 * Keeps the item catalogue read from the Items data controller and turns an item id into a started
 * copy under the character. Init takes the data manager from the registry, then loads. A look-up
 * by id only reads what is loaded, while asking for the full list loads on demand.
 */
#include "PlexaRunnerEngine/core/ItemsManager.h"

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/characters/GameItem.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/data/DataControllerType.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ItemsManager, "PlexaRunnerEngine.ItemsManager") {}

namespace PlexaRunnerEngine {

void ItemsManager::Init(bool forceLoad) {
    if (IsInitialized && !forceLoad) return;
    GameManager* game = GameManager::Instance();
    DataManager = game ? game->DataManager() : nullptr;
    // Set for an empty catalogue too, since it is enough that a list object exists; a later
    // Init(false) then returns at once.
    if (LoadAllLevels(forceLoad)) IsInitialized = true;
}

std::shared_ptr<ItemListData> ItemsManager::LoadAllLevels(bool forceLoad) {
    if (CollectibleItemList && !forceLoad) return CollectibleItemList;
    // The old list is dropped before reading, so a forced load without a data manager or text ends
    // with an empty list, not the earlier items.
    CollectibleItemList = std::make_shared<ItemListData>();
    if (!DataManager) return CollectibleItemList;
    DataManager->Init(false);
    DataController* controller = DataManager->GetDataController(DataControllerType::Items);
    const std::string text = controller ? controller->Data().value_or("") : std::string();
    if (!text.empty()) CollectibleItemList = ItemListData().Deserialize(text);
    return CollectibleItemList;
}

void ItemsManager::UseItem(const std::string& itemId) {
    const auto record = GetItem(itemId);
    CharacterManager* characters = CharacterManager::Instance();
    if (!record || !characters) return;
    platform::GameObject* copy =
        characters->InstantiateUnderCharacter(ITEMS_PATH, record->PrefabPath);
    // A copy without a GameItem stays in place and is just not initialised.
    if (auto* item = copy ? copy->GetComponent<GameItem>() : nullptr) item->Init();
}

std::optional<std::vector<std::shared_ptr<ItemData>>> ItemsManager::GetAllCollectibles() {
    if (!CollectibleItemList) Init(true);
    if (!CollectibleItemList) return std::nullopt;
    std::vector<std::shared_ptr<ItemData>> items;
    for (const auto& [id, item] : CollectibleItemList->Items)
        if (!id.empty()) items.push_back(item);
    return items;
}

std::shared_ptr<ItemData> ItemsManager::GetItem(const std::string& id) {
    // No load happens here, so before the first one an id gives null and UseItem does nothing.
    if (!CollectibleItemList || id.empty()) return nullptr;
    return CollectibleItemList->Items.Find(id);
}

}  // namespace PlexaRunnerEngine
