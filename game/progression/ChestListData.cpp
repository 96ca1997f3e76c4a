/*
 * Reads the catalogue from the map that ListRecordMap yields for its tag.
 */
#include "game/progression/ChestListData.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

std::shared_ptr<ChestListData> ChestListData::Deserialize(const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::ListRecordMap(TAG_THIS, objectDict));
}

}  // namespace Vorta
