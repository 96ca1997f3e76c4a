/*
 * Reads an achievement from the map MapUnderTag returns by reference, so ReadRecord never gets
 * null.
 */
#include "PlexaRunnerEngine/data/PlayerAchievementData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerAchievementData> PlayerAchievementData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(&JsonUtils::MapUnderTag(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
