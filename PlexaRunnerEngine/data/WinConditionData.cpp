/*
 * Finds the win condition's map in the input and builds the record from that map.
 */
#include "PlexaRunnerEngine/data/WinConditionData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<WinConditionData> WinConditionData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::PlainRecordMap(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
