/*
 * Stages a chest reward on a key release: OpenChest prepares the score and chest managers, then
 * asks for the pop-up. The same chest id goes into both managers, and the data is in place before
 * the pop-up is shown.
 */
#include "game/services/TestChests.h"

#include <memory>

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/data/StoreItemData.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaScoreManager.h"
#include "game/progression/ChestManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"

PLATFORM_REGISTER(Vorta::TestChests, "Vorta.TestChests") {}

namespace Vorta {

void TestChests::Update() {
    if (!PlexaRunnerEngine::Debug::isDebugBuild()) return;
    if (platform::Input::GetKeyUp("c")) OpenChest(1);
    if (platform::Input::GetKeyUp("a")) OpenChest(2);
    if (platform::Input::GetKeyUp("b")) OpenChest(3);
}

void TestChests::OpenChest(int chestNumber) {
    const char* chests[] = {CHEST_01, CHEST_02, CHEST_03};
    if (chestNumber < 1 || chestNumber > 3) return;
    // Chest numbers start at 1 and the array at 0: number 3 reads chests[2], CHEST_03. The range
    // check above keeps the index valid.
    const std::string chestId = chests[chestNumber - 1];
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    VortaScoreManager* score = platform::Require(game->VortaScoreManager());
    // Runs before the chest id is added, so the id goes into the state Init leaves.
    score->Init(true);
    ChestManager* chestManager = platform::Require(game->ChestManager());
    auto coins = std::make_shared<PlexaRunnerEngine::StoreItemData>();
    coins->Amount = 1;
    coins->Id = "coins_01";
    coins->ImagePath = "1";
    // A new list replaces earlier rewards, so each opening leaves exactly one chest entry.
    chestManager->RewardList = std::vector<ChestManager::ChestRewardData>{};
    score->ChestsCollected.push_back(chestId);
    chestManager->RewardList->push_back({chestId, {coins}});
    const VortaPopUpType popUp =
        chestNumber == 3 ? VortaPopUpType::RewardDailyChallenge : VortaPopUpType::Reward;
    platform::Require(game->PopUpManager())->Show(static_cast<int>(popUp), false);
}

}  // namespace Vorta
