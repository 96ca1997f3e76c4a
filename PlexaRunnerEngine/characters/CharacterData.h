#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/data/ISerializableObject.h"

namespace PlexaRunnerEngine {

// A playable character in the catalogue: its id, display-name key, model and levels.
class CharacterData : public ISerializableObject<CharacterData> {
  public:
    static constexpr std::string_view JSON_SECTION_TAG = "characterdata";
    static constexpr std::string_view TAG_THIS = "characterdata";
    static constexpr std::string_view TAG_ID = "id";
    static constexpr std::string_view TAG_NAME = "name";
    static constexpr std::string_view TAG_PREFAB_PATH = "path";
    static constexpr std::string_view TAG_LEVELS = "levels";

    std::string Id;
    std::string Name;
    std::string PrefabPath;
    // Ordered by level; none when read from a map without "levels".
    std::optional<std::vector<std::shared_ptr<CharacterLevelData>>> Levels =
        std::vector<std::shared_ptr<CharacterLevelData>>{};

    using ISerializableObject<CharacterData>::Deserialize;
    using ISerializableObject<CharacterData>::Serialize;
    // No record for no map or an empty one; a tag holding anything but a map reads as an empty
    // map.
    std::shared_ptr<CharacterData> Deserialize(const nlohmann::json& objectDict) const override;
    std::string Serialize(const CharacterData* objectToSerialize) const override;
};

}  // namespace PlexaRunnerEngine
