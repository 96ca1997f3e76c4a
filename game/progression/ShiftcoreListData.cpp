/*
 * Reads the device table by handing the tagged list that ListRecordMap finds to ReadRecord.
 */
#include "game/progression/ShiftcoreListData.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

std::shared_ptr<ShiftcoreListData> ShiftcoreListData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::ListRecordMap(TAG_THIS, objectDict));
}

}  // namespace Vorta
