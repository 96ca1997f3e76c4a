/*
 * Starts the profile's managers on damaged data files and checks that they still come up with
 * usable defaults. Each pass writes one kind of damage into a temporary folder, points a world at
 * it, hangs the data controllers under one DataManager object and then initialises the managers.
 * What the managers answer is checked first and the log last, so a second log line caused by a
 * later query would be caught too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/BoosterManager.h"
#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/data/BoosterDataController.h"
#include "PlexaRunnerEngine/data/CharacterDataController.h"
#include "PlexaRunnerEngine/data/DataControllerType.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "PlexaRunnerEngine/data/ItemsDataController.h"
#include "PlexaRunnerEngine/data/PlayerDataController.h"
#include "PlexaRunnerEngine/data/StoreDataController.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/flow/VortaStoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/testing/TempDataFolder.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::DataControllerType;

// Creates a child of `parent` holding one controller of type T and marks it with `kind`, stored as
// an int. The player controller is built by hand in the test because it also needs a
// PlayerPrefName.
template <class T>
void AddController(platform::testing::TestWorld& world, platform::GameObject* parent,
                   DataControllerType kind) {
    platform::GameObject* holder = world.Create("Controller", parent);
    holder->AddComponent<T>()->ControllerType = static_cast<int>(kind);
}

// Every packaged data set the profile reads, missing, empty or not JSON: the managers start on
// their defaults and each broken set leaves one line in the log.
TEST(BadPackagedData, EachBrokenSetGivesDefaultsAndOneLogLine) {
    // The empty optional stands for no file at all, which is a different case from a file holding
    // empty text; the third text is JSON cut off after its first key.
    for (const std::optional<std::string>& content :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("{\"truncated\":")}) {
        SCOPED_TRACE(content ? "\"" + *content + "\"" : "missing");
        // Folder and world are made anew in each pass, so the counts taken from world.log() below
        // belong to one kind of damage only.
        platform::TempDataFolder resources;
        if (content)
            for (const char* name :
                 {"playerdata", "storedata", "itemsdata", "gameboosterdata", "charactersdata"}) {
                // Creating the directory again for each name does no harm when it already exists.
                // In the missing case even the GameData directory is absent.
                std::filesystem::create_directories(resources.Path() / "GameData");
                std::ofstream(resources.Path() / "GameData" / (std::string(name) + ".json"))
                    << *content;
            }
        platform::testing::TestWorld world(resources.Path());
        auto* data = world.Create("DataManager")->AddComponent<PlexaRunnerEngine::DataManager>();
        platform::GameObject* root = data->gameObject();
        platform::GameObject* holder = world.Create("Player", root);
        auto* player = holder->AddComponent<PlexaRunnerEngine::PlayerDataController>();
        player->ControllerType = static_cast<int>(DataControllerType::Player);
        player->PlayerPrefName = "player";
        AddController<PlexaRunnerEngine::StoreDataController>(world, root,
                                                              DataControllerType::Store);
        AddController<PlexaRunnerEngine::ItemsDataController>(world, root,
                                                              DataControllerType::Items);
        AddController<PlexaRunnerEngine::BoosterDataController>(world, root,
                                                                DataControllerType::Boosters);
        AddController<PlexaRunnerEngine::CharacterDataController>(world, root,
                                                                  DataControllerType::Characters);

        VortaCharacterManager::Instance()->Init(true);
        VortaPlayerManager* players = VortaPlayerManager::Instance();
        players->Init(true);
        VortaStoreManager* store = VortaStoreManager::Instance();
        store->Init(false);
        PlexaRunnerEngine::BoosterManager::Instance()->Init(true);

        ASSERT_TRUE(players->IsInitialized && players->VortaPlayer());
        EXPECT_FLOAT_EQ(players->Player()->SoftCoins, 0.f);
        EXPECT_FALSE(store->GetAllItems());
        // With no store items read, the purchase is refused by returning false rather than failing
        // on a missing catalogue.
        EXPECT_FALSE(store->StartBuyProcess("lives_01"));
        // ItemsManager gets no Init call here; the query itself makes it load. Both an absent list
        // and an empty one pass, since value_or turns the first into the second.
        EXPECT_TRUE(PlexaRunnerEngine::ItemsManager::Instance()
                        ->GetAllCollectibles()
                        .value_or(std::vector<std::shared_ptr<PlexaRunnerEngine::ItemData>>{})
                        .empty());
        EXPECT_TRUE(PlexaRunnerEngine::BoosterManager::Instance()->GetAllBoosters().empty());
        // A character that is not in the data has the maximum level -1, which keeps it apart from
        // a real level of 0.
        EXPECT_EQ(VortaCharacterManager::Instance()->GetMaxCharacterLevel("Pyrokin"), -1);
        // The log line depends on the damage: a missing file is reported by its asset path, an
        // unreadable one by the number of its data kind. Only four sets are checked, and the
        // player's is not among them.
        if (!content) {
            for (const char* asset : {"GameData/storedata", "GameData/itemsdata",
                                      "GameData/gameboosterdata", "GameData/charactersdata"})
                EXPECT_EQ(world.log().Count(std::string("[JsonDataController] No data asset at ") +
                                            asset),
                          1)
                    << asset;
        } else {
            // The space after the number is part of the searched text, so that kind 5 would not
            // also match a line about a kind such as 50.
            for (int kind : {5, 6, 7, 8})
                EXPECT_EQ(world.log().Count("[DataController] Data of kind " +
                                            std::to_string(kind) + " "),
                          1)
                    << kind;
        }
    }
}

}  // namespace
}  // namespace Vorta
