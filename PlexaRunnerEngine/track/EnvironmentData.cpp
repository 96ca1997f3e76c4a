/*
 * Reads an environment record from JSON and registers its id field.
 */
#include "PlexaRunnerEngine/track/EnvironmentData.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnvironmentData, "PlexaRunnerEngine.EnvironmentData") {
    type.Field("Id", &PlexaRunnerEngine::EnvironmentData::Id);
}

namespace PlexaRunnerEngine {

std::shared_ptr<EnvironmentData> EnvironmentData::Deserialize(
    const nlohmann::json& objectDict) const {
    // The map is resolved against the tag first, and the record is read from that result.
    return ReadRecord(JsonUtils::PlainRecordMap(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
