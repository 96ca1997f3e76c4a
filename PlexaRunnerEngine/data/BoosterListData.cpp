/*
 * Reads the booster catalogue by locating its list map and passing that to ReadRecord.
 */
#include "PlexaRunnerEngine/data/BoosterListData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<BoosterListData> BoosterListData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::ListRecordMap(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
