/*
 * Reads one level from JSON, falling back to a default record when there is no map: recharge is
 * then 5 and transform 20, not 0.
 */
#include "game/progression/ShiftcoreLevelData.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

std::shared_ptr<ShiftcoreLevelData> ShiftcoreLevelData::Deserialize(
    const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    return map ? ReadRecord(map) : std::make_shared<ShiftcoreLevelData>();
}

}  // namespace Vorta
