#include "PlexaRunnerEngine/data/ControllerConfigData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<ControllerConfigData> ControllerConfigData::Deserialize(
    const nlohmann::json& objectDict) const {
    if (!objectDict.is_object() || objectDict.empty()) return nullptr;
    const nlohmann::json& map = JsonUtils::MapUnderTag(TAG_THIS, objectDict);
    auto config = std::make_shared<ControllerConfigData>();
    config->ControllerId =
        JsonUtils::DeserializeStringParam(TAG_ID, map, std::string()).value_or("");
    return config;
}

std::string ControllerConfigData::Serialize(const ControllerConfigData* objectToSerialize) const {
    return objectToSerialize ? "{}" : std::string();
}

}  // namespace PlexaRunnerEngine
