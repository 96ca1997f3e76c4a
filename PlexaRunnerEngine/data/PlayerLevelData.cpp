/*
 * Reads a level result by finding the map under its tag and handing it to ReadRecord.
 */
#include "PlexaRunnerEngine/data/PlayerLevelData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerLevelData> PlayerLevelData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::PlainRecordMap(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
