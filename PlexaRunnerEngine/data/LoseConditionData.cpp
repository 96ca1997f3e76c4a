/*
 * Reads a lose condition by having PlainRecordMap pick the map and ReadRecord build from it.
 */
#include "PlexaRunnerEngine/data/LoseConditionData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<LoseConditionData> LoseConditionData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::PlainRecordMap(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
