#include "PlexaRunnerEngine/data/PlayerData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerData> PlayerData::Deserialize(const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::PlainRecordMap(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
