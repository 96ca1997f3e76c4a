/*
 * Reads one booster record from parsed JSON.
 */
#include "PlexaRunnerEngine/data/BoosterData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<BoosterData> BoosterData::Deserialize(const nlohmann::json& objectDict) const {
    // Returning early keeps Uses at 1; ReadRecord would apply the zero rule for a missing "uses".
    if (!objectDict.is_object() || objectDict.empty()) return std::make_shared<BoosterData>();
    return ReadRecord(&JsonUtils::MapUnderTag(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
