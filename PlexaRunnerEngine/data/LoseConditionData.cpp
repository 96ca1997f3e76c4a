#include "PlexaRunnerEngine/data/LoseConditionData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<LoseConditionData> LoseConditionData::Deserialize(
    const nlohmann::json& objectDict) const {
    auto condition = std::make_shared<LoseConditionData>();
    if (!ReadCondition(TAG_THIS, objectDict, *condition)) return nullptr;
    return condition;
}

std::string LoseConditionData::Serialize(const LoseConditionData* objectToSerialize) const {
    return objectToSerialize ? SerializeCondition(*objectToSerialize) : std::string();
}

}  // namespace PlexaRunnerEngine
