#include "game/progression/ShiftcoreLevelData.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

std::shared_ptr<ShiftcoreLevelData> ShiftcoreLevelData::Deserialize(
    const nlohmann::json& objectDict) const {
    if (!objectDict.is_object() || objectDict.empty())
        return std::make_shared<ShiftcoreLevelData>();
    const nlohmann::json* map = &objectDict;
    if (auto inner = objectDict.find(TAG_THIS); inner != objectDict.end()) {
        if (!inner->is_object()) return std::make_shared<ShiftcoreLevelData>();
        map = &*inner;
    }
    if (map->empty()) return std::make_shared<ShiftcoreLevelData>();
    auto level = std::make_shared<ShiftcoreLevelData>();
    auto number = [map](std::string_view key) {
        return JsonUtils::DeserializeFloatParam(key, *map, 0.f);
    };
    level->Level = JsonUtils::DeserializeIntParam(TAG_LEVEL, *map, 0);
    level->ExpToNextLevel = number(TAG_EXP_TO_NEXT_LEVEL);
    level->RechargingTime = number(TAG_RECHARGING_TIME);
    level->TransformationTime = number(TAG_TRANSFORMATION_TIME);
    level->Randomness = number(TAG_RANDOMNESS);
    level->RechargeingTimeUIPercentage = number(TAG_RECHARGING_TIME_PERCENTAGE);
    return level;
}

std::string ShiftcoreLevelData::Serialize(const ShiftcoreLevelData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    const ShiftcoreLevelData& level = *objectToSerialize;
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeIntParam(TAG_LEVEL, level.Level, true) +
        JsonUtils::SerializeFloatParam(TAG_EXP_TO_NEXT_LEVEL, level.ExpToNextLevel, true) +
        JsonUtils::SerializeFloatParam(TAG_RECHARGING_TIME, level.RechargingTime, true) +
        JsonUtils::SerializeFloatParam(TAG_TRANSFORMATION_TIME, level.TransformationTime, true) +
        JsonUtils::SerializeFloatParam(TAG_RANDOMNESS, level.Randomness, true) +
        JsonUtils::SerializeFloatParam(TAG_RECHARGING_TIME_PERCENTAGE,
                                       level.RechargeingTimeUIPercentage, true));
}

}  // namespace Vorta
