#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/PlayerData.h"
#include "game/progression/PlayerShiftcoreData.h"

namespace Vorta {

// The game's player record: the framework's, plus the wrist device's progress.
class VortaPlayerData : public PlexaRunnerEngine::PlayerData {
  public:
    static constexpr std::string_view TAG_SHIFTCORE = "shiftcore";

    std::shared_ptr<PlayerShiftcoreData> Shiftcore;

    using PlayerData::Deserialize;
    using PlayerData::Serialize;
    // Any map, an empty one included, gives a record (anything else none); the defaults of a new
    // record stand where the framework's reader gives none.
    std::shared_ptr<PlexaRunnerEngine::PlayerData> Deserialize(
        const nlohmann::json& objectDict) const override;
    // A record that is not the game's is written by the framework's writer.
    std::string Serialize(const PlexaRunnerEngine::PlayerData* objectToSerialize) const override;
    bool Validate(const std::string& key) const override { return PlayerData::Validate(key); }
};

}  // namespace Vorta
