#include "PlexaRunnerEngine/characters/CharacterLevelData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<CharacterLevelData> CharacterLevelData::Deserialize(
    const nlohmann::json& objectDict) const {
    if (!objectDict.is_object() || objectDict.empty()) return nullptr;
    const nlohmann::json& map = JsonUtils::MapUnderTag(TAG_THIS, objectDict);
    auto text = [&map](std::string_view key) {
        return JsonUtils::DeserializeStringParam(key, map, std::string()).value_or("");
    };
    auto level = std::make_shared<CharacterLevelData>();
    level->Level = JsonUtils::DeserializeIntParam(TAG_LEVEL, map, 0);
    level->CharacterId = text(TAG_ID);
    level->ExpToNextLevel = JsonUtils::DeserializeFloatParam(TAG_EXP, map, 0.f);
    level->Attack = JsonUtils::DeserializeIntParam(TAG_ATTACK, map, 0);
    level->Defense = JsonUtils::DeserializeIntParam(TAG_DEFENSE, map, 0);
    level->SkillRechargeTime = JsonUtils::DeserializeFloatParam(TAG_SKILL_RECHARGE_TIME, map, 0.f);
    level->SkillId = text(TAG_SKILL);
    level->ConfigId = text(TAG_CONFIG);
    return level;
}

std::string CharacterLevelData::Serialize(const CharacterLevelData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    const CharacterLevelData& level = *objectToSerialize;
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeIntParam(TAG_LEVEL, level.Level, true) +
        JsonUtils::SerializeStringParam(TAG_ID, level.CharacterId, true) +
        JsonUtils::SerializeFloatParam(TAG_EXP, level.ExpToNextLevel, true) +
        JsonUtils::SerializeIntParam(TAG_ATTACK, level.Attack, true) +
        JsonUtils::SerializeIntParam(TAG_DEFENSE, level.Defense, true) +
        JsonUtils::SerializeFloatParam(TAG_SKILL_RECHARGE_TIME, level.SkillRechargeTime, true) +
        JsonUtils::SerializeStringParam(TAG_SKILL, level.SkillId, true) +
        JsonUtils::SerializeStringParam(TAG_CONFIG, level.ConfigId, true));
}

}  // namespace PlexaRunnerEngine
