/*
 * Builds a small object tree for tests: one data manager object with a controller child for each
 * of six data kinds, the player's one tied to a preference. Construction may seed that preference
 * first; Players() then initialises the managers a test works with. Stored() parses the preference
 * afresh instead of asking a manager, so it shows what was saved. Restart() runs Init again on the
 * data manager and the game managers, in a fixed order and over the same objects.
 */
#include "game/flow/ProfileScene.h"

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/core/BoosterManager.h"
#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/data/BoosterDataController.h"
#include "PlexaRunnerEngine/data/CharacterDataController.h"
#include "PlexaRunnerEngine/data/DataControllerType.h"
#include "PlexaRunnerEngine/data/ItemsDataController.h"
#include "PlexaRunnerEngine/data/LevelsDataController.h"
#include "PlexaRunnerEngine/data/PlayerDataController.h"
#include "PlexaRunnerEngine/data/StoreDataController.h"
#include "game/flow/VortaCharacterManager.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Prefs.h"

namespace Vorta::testing {

using PlexaRunnerEngine::DataControllerType;

namespace {

template <class T>
T* AddController(platform::testing::TestWorld& world, platform::GameObject* parent,
                 DataControllerType kind) {
    platform::GameObject* holder = world.Create("Controller", parent);
    T* controller = holder->AddComponent<T>();
    // Set once the component exists, so code that runs while it is being added cannot see its kind
    // yet.
    controller->ControllerType = static_cast<int>(kind);
    return controller;
}

}  // namespace

ProfileScene::ProfileScene(std::optional<std::string> storedPlayer) {
    // Written before the data manager and controllers exist, so they cannot pick up an older
    // value. An empty string is still written; only nullopt leaves the preference alone.
    if (storedPlayer) platform::Prefs::SetString(PLAYER_PREF, *storedPlayer);
    data = world.Create("DataManager")->AddComponent<PlexaRunnerEngine::DataManager>();
    platform::GameObject* root = data->gameObject();
    AddController<PlexaRunnerEngine::PlayerDataController>(world, root, DataControllerType::Player)
        ->PlayerPrefName = PLAYER_PREF;
    AddController<PlexaRunnerEngine::LevelsDataController>(world, root, DataControllerType::Levels);
    AddController<PlexaRunnerEngine::StoreDataController>(world, root, DataControllerType::Store);
    AddController<PlexaRunnerEngine::ItemsDataController>(world, root, DataControllerType::Items);
    AddController<PlexaRunnerEngine::BoosterDataController>(world, root,
                                                            DataControllerType::Boosters);
    AddController<PlexaRunnerEngine::CharacterDataController>(world, root,
                                                              DataControllerType::Characters);
}

VortaPlayerManager* ProfileScene::Players() {
    // Characters are initialised ahead of the player manager, the same order as in Restart().
    VortaCharacterManager::Instance()->Init(false);
    VortaPlayerManager* players = VortaPlayerManager::Instance();
    players->Init(false);
    return players;
}

std::shared_ptr<VortaPlayerData> ProfileScene::Stored() const {
    // Null when the text yields no record or one that is not a VortaPlayerData, so check before
    // use.
    return std::dynamic_pointer_cast<VortaPlayerData>(
        VortaPlayerData().Deserialize(platform::Prefs::GetString(PLAYER_PREF)));
}

void ProfileScene::Restart() {
    data->Init(true);
    VortaCharacterManager::Instance()->Init(true);
    PlexaRunnerEngine::ItemsManager::Instance()->Init(true);
    PlexaRunnerEngine::BoosterManager::Instance()->Init(true);
    VortaPlayerManager::Instance()->Init(true);
}

}  // namespace Vorta::testing
