/*
 * Loads the booster catalogue from stored text, looks records up by id and puts a booster to work
 * on the playing character. Init takes the data manager from the game registry and fills
 * BoostersList. The lookups read that list without loading it themselves, so before a load they
 * find nothing. UseBooster turns a record into a copy of its template and initialises the copy's
 * GameBooster component.
 */
#include "PlexaRunnerEngine/core/BoosterManager.h"

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/characters/GameBooster.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/data/DataControllerType.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::BoosterManager, "PlexaRunnerEngine.BoosterManager") {}

namespace PlexaRunnerEngine {

void BoosterManager::Init(bool forceLoad) {
    GameManager* game = GameManager::Instance();
    DataManager = game ? game->DataManager() : nullptr;
    LoadAllBoosters(forceLoad);
}

std::shared_ptr<BoosterListData> BoosterManager::LoadAllBoosters(bool forceLoad) {
    if (BoostersList && !forceLoad) return BoostersList;
    // An empty list goes in first, so a load without a data manager or text leaves an empty
    // catalogue, and later calls without forceLoad return it as it stands.
    BoostersList = std::make_shared<BoosterListData>();
    if (!DataManager) return BoostersList;
    DataManager->Init(false);
    DataController* controller = DataManager->GetDataController(DataControllerType::Boosters);
    const std::string text = controller ? controller->Data().value_or("") : std::string();
    if (!text.empty()) BoostersList = BoosterListData().Deserialize(text);
    return BoostersList;
}

std::vector<std::shared_ptr<BoosterData>> BoosterManager::GetAllBoosters() {
    std::vector<std::shared_ptr<BoosterData>> all;
    if (!BoostersList) return all;
    for (const auto& entry : BoostersList->Boosters) all.push_back(entry.second);
    return all;
}

std::shared_ptr<BoosterData> BoosterManager::GetBooster(const std::string& boosterId) {
    // Compares the record's own Id, not the key it is stored under; the first match wins.
    for (const auto& booster : GetAllBoosters())
        if (booster->Id == boosterId) return booster;
    return nullptr;
}

void BoosterManager::UseBooster(const std::string& boosterId) {
    const auto record = GetBooster(boosterId);
    CharacterManager* characters = CharacterManager::Instance();
    if (!record || !characters) return;
    platform::GameObject* copy =
        characters->InstantiateUnderCharacter(BOOSTERS_PATH, record->PrefabPath);
    if (auto* booster = copy ? copy->GetComponent<GameBooster>() : nullptr) booster->Init();
}

}  // namespace PlexaRunnerEngine
