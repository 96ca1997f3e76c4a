/*
 * Builds a GameSettings from the map PlainRecordMap picks, or returns null without one.
 */
#include "PlexaRunnerEngine/data/GameSettings.h"

namespace PlexaRunnerEngine {

std::shared_ptr<GameSettings> GameSettings::Deserialize(const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::PlainRecordMap(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
