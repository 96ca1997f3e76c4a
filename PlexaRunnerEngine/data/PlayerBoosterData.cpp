/*
 * Reads a booster by passing the map NonEmptyMapUnderTag finds, or null, to ReadRecord.
 */
#include "PlexaRunnerEngine/data/PlayerBoosterData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerBoosterData> PlayerBoosterData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::NonEmptyMapUnderTag(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
