#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// The player's progress with one character: level, experience and the equipped item.
class PlayerCharacterLevelData : public ISerializableObject<PlayerCharacterLevelData> {
  public:
    static constexpr std::string_view TAG_THIS = "playercdata";

    std::string CharacterId;
    // 1-based; a stored entry without the key reads 0.
    int Level = 1;
    float Exp = 0.f;
    // The id of the one equipped item; none when read without the key.
    std::optional<std::vector<std::string>> Inventory = std::vector<std::string>{};

    static constexpr std::tuple FIELDS{
        RecordField{"id", &PlayerCharacterLevelData::CharacterId},
        RecordField{"level", &PlayerCharacterLevelData::Level, FieldRule::Zero},
        RecordField{"exp", &PlayerCharacterLevelData::Exp},
        RecordField{"inventory", &PlayerCharacterLevelData::Inventory, FieldRule::Zero},
    };

    using ISerializableObject<PlayerCharacterLevelData>::Deserialize;
    using ISerializableObject<PlayerCharacterLevelData>::Serialize;
    // No record for no map or an empty one; a tag holding no map reads every key as missing.
    std::shared_ptr<PlayerCharacterLevelData> Deserialize(
        const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
