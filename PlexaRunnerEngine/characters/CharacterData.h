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

// A playable character in the catalogue: its id, display-name key, model and levels.
class CharacterData : public ISerializableObject<CharacterData> {
  public:
    static constexpr std::string_view JSON_SECTION_TAG = "characterdata";
    static constexpr std::string_view TAG_THIS = "characterdata";

    std::string Id;
    std::string Name;
    std::string PrefabPath;
    // Ordered by level.
    std::optional<std::vector<std::shared_ptr<CharacterLevelData>>> Levels =
        std::vector<std::shared_ptr<CharacterLevelData>>{};

    static constexpr std::tuple FIELDS{
        RecordField{"id", &CharacterData::Id},
        RecordField{"name", &CharacterData::Name},
        RecordField{"path", &CharacterData::PrefabPath},
        RecordField{"levels", &CharacterData::Levels, FieldRule::Zero},
    };

    using ISerializableObject<CharacterData>::Deserialize;
    using ISerializableObject<CharacterData>::Serialize;
    // No record for no map or an empty one; a tag holding anything but a map reads as an empty
    // map.
    std::shared_ptr<CharacterData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
