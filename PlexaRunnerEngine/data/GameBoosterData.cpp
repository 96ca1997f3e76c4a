/*
 * Builds a GameBoosterData from the map PlainRecordMap picks, or returns null without one.
 */
#include "PlexaRunnerEngine/data/GameBoosterData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<GameBoosterData> GameBoosterData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::PlainRecordMap(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
