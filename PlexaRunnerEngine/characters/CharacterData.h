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
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class GameCharacter;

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
    // 1 for no other character or one without an id, -1 for this one without an id, otherwise
    // the ordinal order of the ids.
    virtual int CompareTo(const ISerializable* other) const;
    // The first level record of that level; none when there is none.
    virtual std::shared_ptr<CharacterLevelData> GetLevelData(int level) const;

    // The model under GameCharacter::RES_PATH, loaded on first use and kept.
    GameCharacter* Prefab();
    void UnloadPrefab();

  private:
    platform::Ref<GameCharacter> prefab_;
};

}  // namespace PlexaRunnerEngine
