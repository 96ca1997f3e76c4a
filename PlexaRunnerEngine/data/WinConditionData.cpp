#include "PlexaRunnerEngine/data/WinConditionData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<WinConditionData> WinConditionData::Deserialize(
    const nlohmann::json& objectDict) const {
    auto condition = std::make_shared<WinConditionData>();
    if (!ReadCondition(TAG_THIS, objectDict, *condition)) return nullptr;
    return condition;
}

std::string WinConditionData::Serialize(const WinConditionData* objectToSerialize) const {
    return objectToSerialize ? SerializeCondition(*objectToSerialize) : std::string();
}

}  // namespace PlexaRunnerEngine
