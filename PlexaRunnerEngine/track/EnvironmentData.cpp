#include "PlexaRunnerEngine/track/EnvironmentData.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnvironmentData, "PlexaRunnerEngine.EnvironmentData") {
    type.Field("Id", &PlexaRunnerEngine::EnvironmentData::Id);
}

namespace PlexaRunnerEngine {

std::shared_ptr<EnvironmentData> EnvironmentData::Deserialize(
    const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    if (!map) return nullptr;
    auto environment = std::make_shared<EnvironmentData>();
    environment->Id = JsonUtils::DeserializeStringParam(TAG_ID, *map, std::nullopt).value_or("");
    return environment;
}

std::string EnvironmentData::Serialize(const EnvironmentData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeStringParam(TAG_ID, objectToSerialize->Id, true));
}

}  // namespace PlexaRunnerEngine
