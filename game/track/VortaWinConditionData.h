#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "PlexaRunnerEngine/data/RecordField.h"
#include "PlexaRunnerEngine/data/WinConditionData.h"

namespace Vorta {

// The game's win condition: the enemy types that count towards it.
class VortaWinConditionData : public PlexaRunnerEngine::WinConditionData {
  public:
    // EnemyType values; empty on creation, none when read from a map without the key.
    std::optional<std::vector<int>> ValidEnemyTypes = std::vector<int>{};

    static constexpr std::tuple OWN_FIELDS{
        PlexaRunnerEngine::RecordField{"valid_enemies", &VortaWinConditionData::ValidEnemyTypes,
                                       PlexaRunnerEngine::FieldRule::Zero},
    };
    static constexpr auto FIELDS = std::tuple_cat(ConditionData::FIELDS, OWN_FIELDS);

    using WinConditionData::Deserialize;
    using WinConditionData::Serialize;
    // Always a record: the framework's fields when its reading gives one, the enemy types from
    // the map as given (not from under "win_cond").
    std::shared_ptr<PlexaRunnerEngine::WinConditionData> Deserialize(
        const nlohmann::json& objectDict) const override;
    // Empty text for no record; the enemy types only when there are some.
    std::string Serialize(
        const PlexaRunnerEngine::WinConditionData* objectToSerialize) const override;
};

}  // namespace Vorta
