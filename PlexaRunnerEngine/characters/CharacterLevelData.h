#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// One level of a playable character in the catalogue.
class CharacterLevelData : public ISerializableObject<CharacterLevelData> {
  public:
    static constexpr std::string_view TAG_THIS = "chleveldata";

    int Level = 1;
    std::string CharacterId;
    float ExpToNextLevel = 1.f;
    int Attack = 1;
    int Defense = 1;
    float SkillRechargeTime = 1.f;
    std::string SkillId;
    std::string ConfigId;

    static constexpr std::tuple FIELDS{
        RecordField{"level", &CharacterLevelData::Level, FieldRule::Zero},
        RecordField{"id", &CharacterLevelData::CharacterId},
        RecordField{"exp", &CharacterLevelData::ExpToNextLevel, FieldRule::Zero},
        RecordField{"attack", &CharacterLevelData::Attack, FieldRule::Zero},
        RecordField{"defense", &CharacterLevelData::Defense, FieldRule::Zero},
        RecordField{"skillRechargeTime", &CharacterLevelData::SkillRechargeTime, FieldRule::Zero},
        RecordField{"skill", &CharacterLevelData::SkillId},
        RecordField{"config", &CharacterLevelData::ConfigId},
    };

    using ISerializableObject<CharacterLevelData>::Deserialize;
    using ISerializableObject<CharacterLevelData>::Serialize;
    // No record for no map or an empty one; the fields come from the map under the tag, or the
    // map itself.
    std::shared_ptr<CharacterLevelData> Deserialize(
        const nlohmann::json& objectDict) const override;
    // 1 for anything but a level record, otherwise the order of the two levels.
    virtual int CompareTo(const ISerializable* other) const;
};

}  // namespace PlexaRunnerEngine
