#pragma once

#include <memory>
#include <optional>
#include <string>

#include "PlexaRunnerEngine/data/DataManager.h"
#include "game/flow/VortaPlayerData.h"
#include "game/flow/VortaPlayerManager.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {

// A headless world with the packaged data and a data manager holding the player record (in the
// preference "player"), the level, store, item, booster and character catalogues.
class ProfileScene {
  public:
    static constexpr const char* PLAYER_PREF = "player";

    // `storedPlayer`, when given, is what the preference holds before anything loads.
    explicit ProfileScene(std::optional<std::string> storedPlayer = std::nullopt);

    // The game's player manager, loaded.
    VortaPlayerManager* Players();
    // The record as the preference holds it now.
    std::shared_ptr<VortaPlayerData> Stored() const;
    // Reads everything again from the stored texts, as a new game-mode start does.
    void Restart();

    platform::testing::TestWorld world;
    PlexaRunnerEngine::DataManager* data = nullptr;
};

}  // namespace Vorta::testing
