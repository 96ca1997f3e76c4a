/*
 * Takes the tagged list out of the JSON, then reads it through the field table.
 */
#include "game/progression/ArchievementsListData.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

std::shared_ptr<ArchievementsListData> ArchievementsListData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::ListRecordMap(TAG_THIS, objectDict));
}

}  // namespace Vorta
