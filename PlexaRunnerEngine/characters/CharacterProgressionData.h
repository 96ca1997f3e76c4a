#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// A character's levels on their own; no data set holds it.
class CharacterProgressionData : public ISerializableObject<CharacterProgressionData> {
  public:
    static constexpr std::string_view TAG_THIS = "cprogresiondata";

    std::string CharacterId;
    // Read as the catalogue reads a character's levels: none when the key is missing.
    std::optional<std::vector<std::shared_ptr<CharacterLevelData>>> Levels =
        std::vector<std::shared_ptr<CharacterLevelData>>{};

    static constexpr std::tuple FIELDS{
        RecordField{"charecterid", &CharacterProgressionData::CharacterId},
        RecordField{"levels", &CharacterProgressionData::Levels, FieldRule::Zero},
    };

    using ISerializableObject<CharacterProgressionData>::Deserialize;
    using ISerializableObject<CharacterProgressionData>::Serialize;
    // No record for no map or an empty one; a tag holding anything but a map reads as an empty
    // map.
    std::shared_ptr<CharacterProgressionData> Deserialize(
        const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
