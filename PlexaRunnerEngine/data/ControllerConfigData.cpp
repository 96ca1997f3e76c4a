/*
 * Reads only a controller configuration's id and writes an empty object for any record. Reading
 * that output back gives no record, since an empty map is rejected.
 */
#include "PlexaRunnerEngine/data/ControllerConfigData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<ControllerConfigData> ControllerConfigData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::NonEmptyMapUnderTag(TAG_THIS, objectDict));
}

std::string ControllerConfigData::Serialize(const ControllerConfigData* objectToSerialize) const {
    return objectToSerialize ? "{}" : std::string();
}

}  // namespace PlexaRunnerEngine
