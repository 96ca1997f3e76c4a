/*
 * Reads an achievement by handing the common and own fields over as separate groups.
 */
#include "PlexaRunnerEngine/data/AchievementData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<AchievementData> AchievementData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadSplitRecord<AchievementData>(TAG_THIS, DataObject::FIELDS, OWN_FIELDS, objectDict);
}

}  // namespace PlexaRunnerEngine
