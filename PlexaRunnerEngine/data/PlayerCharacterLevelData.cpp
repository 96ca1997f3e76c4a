/*
 * Reads a character's progress by passing the map NonEmptyMapUnderTag finds, or null, to
 * ReadRecord.
 */
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerCharacterLevelData> PlayerCharacterLevelData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::NonEmptyMapUnderTag(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
