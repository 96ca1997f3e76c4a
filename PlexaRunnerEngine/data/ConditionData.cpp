/*
 * Writes a condition as a JSON record and reads one back into an object the caller supplies.
 */
#include "PlexaRunnerEngine/data/ConditionData.h"

#include "PlexaRunnerEngine/data/JsonUtils.h"

namespace PlexaRunnerEngine {

std::string ConditionData::SerializeCondition(const ConditionData& condition) {
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeStringParam(TAG_ID, condition.Id, true) +
        JsonUtils::SerializeIntParam(TAG_TYPE, condition.Type, true) +
        JsonUtils::SerializeIntParam(TAG_QUANTITY, condition.Quantity, false));
}

// Returns false before touching the condition when no record map is found, so the caller's values
// survive.
bool ConditionData::ReadCondition(std::string_view tag, const nlohmann::json& objectDict,
                                  ConditionData& condition) {
    const nlohmann::json* map = JsonUtils::PlainRecordMap(tag, objectDict);
    if (!map) return false;
    // The current id is passed as the fallback, and a none result is stored as empty text.
    condition.Id = JsonUtils::DeserializeStringParam(TAG_ID, *map, condition.Id).value_or("");
    // Present but unreadable counts as 0, not as the creation value.
    if (JsonUtils::FindValue(TAG_TYPE, *map))
        condition.Type = JsonUtils::DeserializeIntParam(TAG_TYPE, *map, 0);
    // A missing amount keeps the caller's value, 1 on a new condition, while one that does not
    // read becomes 0.
    if (JsonUtils::FindValue(TAG_QUANTITY, *map))
        condition.Quantity = JsonUtils::DeserializeIntParam(TAG_QUANTITY, *map, 0);
    return true;
}

}  // namespace PlexaRunnerEngine
