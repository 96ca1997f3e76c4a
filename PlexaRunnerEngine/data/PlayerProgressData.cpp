/*
 * Reads a player's id by finding the map under the record's tag for ReadRecord.
 */
#include "PlexaRunnerEngine/data/PlayerProgressData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerProgressData> PlayerProgressData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::PlainRecordMap(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
