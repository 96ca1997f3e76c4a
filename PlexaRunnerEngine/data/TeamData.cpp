/*
 * Finds the team's map in the input and reads the record from it.
 */
#include "PlexaRunnerEngine/data/TeamData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<TeamData> TeamData::Deserialize(const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::PlainRecordMap(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
