#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "PlexaRunnerEngine/data/PlayerData.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "game/progression/PlayerShiftcoreData.h"

namespace Vorta {

// The game's player record: the framework's, plus the wrist device's progress.
class VortaPlayerData : public PlexaRunnerEngine::PlayerData {
  public:
    std::shared_ptr<PlayerShiftcoreData> Shiftcore;

    static constexpr std::tuple OWN_FIELDS{
        PlexaRunnerEngine::RecordField{"shiftcore", &VortaPlayerData::Shiftcore},
    };
    static constexpr auto FIELDS = std::tuple_cat(PlayerData::FIELDS, OWN_FIELDS);

    using PlayerData::Deserialize;
    using PlayerData::Serialize;
    // Any map, an empty one included, gives a record (anything else none); the framework's
    // fields are read only where the framework's reader gives a record, and keep a new record's
    // values otherwise.
    std::shared_ptr<PlexaRunnerEngine::PlayerData> Deserialize(
        const nlohmann::json& objectDict) const override;
    // A record that is not the game's is written by the framework's writer.
    std::string Serialize(const PlexaRunnerEngine::PlayerData* objectToSerialize) const override;
    bool Validate(const std::string& key) const override { return PlayerData::Validate(key); }
};

}  // namespace Vorta
