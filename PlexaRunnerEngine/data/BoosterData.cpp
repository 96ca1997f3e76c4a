#include "PlexaRunnerEngine/data/BoosterData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<BoosterData> BoosterData::Deserialize(const nlohmann::json& objectDict) const {
    return ReadRecord(&JsonUtils::MapUnderTag(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
