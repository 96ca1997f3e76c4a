#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/ISerializableObject.h"

namespace PlexaRunnerEngine {

// One level of a playable character in the catalogue.
class CharacterLevelData : public ISerializableObject<CharacterLevelData> {
  public:
    static constexpr std::string_view TAG_THIS = "chleveldata";
    static constexpr std::string_view TAG_LEVEL = "level";
    static constexpr std::string_view TAG_ID = "id";
    static constexpr std::string_view TAG_EXP = "exp";
    static constexpr std::string_view TAG_ATTACK = "attack";
    static constexpr std::string_view TAG_DEFENSE = "defense";
    static constexpr std::string_view TAG_SKILL_RECHARGE_TIME = "skillRechargeTime";
    static constexpr std::string_view TAG_SKILL = "skill";
    static constexpr std::string_view TAG_CONFIG = "config";

    int Level = 1;
    std::string CharacterId;
    float ExpToNextLevel = 1.f;
    int Attack = 1;
    int Defense = 1;
    float SkillRechargeTime = 1.f;
    std::string SkillId;
    std::string ConfigId;

    using ISerializableObject<CharacterLevelData>::Deserialize;
    using ISerializableObject<CharacterLevelData>::Serialize;
    // No record for no map or an empty one; a key missing from the map reads as 0 or empty.
    std::shared_ptr<CharacterLevelData> Deserialize(
        const nlohmann::json& objectDict) const override;
    std::string Serialize(const CharacterLevelData* objectToSerialize) const override;
};

}  // namespace PlexaRunnerEngine
