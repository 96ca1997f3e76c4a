#include "game/flow/ReturningPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "game/flow/VortaPlayerData.h"
#include "platform/core/Resources.h"
#include "platform/storage/Prefs.h"

namespace Vorta::testing {

void StoreReturningPlayer() {
    const std::optional<std::string> seed = platform::Resources::LoadText("GameData/playerdata");
    ASSERT_TRUE(seed);
    std::shared_ptr<PlexaRunnerEngine::PlayerData> player = VortaPlayerData().Deserialize(*seed);
    ASSERT_TRUE(player);
    if (!player->Levels) player->Levels.emplace();
    auto result = std::make_shared<PlexaRunnerEngine::PlayerLevelData>();
    result->Id = "LVL_0001";
    result->TimesPlayed = 1;
    player->Levels->push_back(result);
    platform::Prefs::SetString("player", VortaPlayerData().Serialize(player.get()));
}

}  // namespace Vorta::testing
