/*
 * Reads the device's record from the map that PlainRecordMap finds for its tag.
 */
#include "game/progression/PlayerShiftcoreData.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

std::shared_ptr<PlayerShiftcoreData> PlayerShiftcoreData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::PlainRecordMap(TAG_THIS, objectDict));
}

}  // namespace Vorta
