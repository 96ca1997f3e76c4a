#include "PlexaRunnerEngine/track/ModuleFilterData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<ModuleFilterData> ModuleFilterData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::PlainRecordMap(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
