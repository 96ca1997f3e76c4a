/*
 * Builds a catalogue from JSON by handing the record map for its tag to ReadRecord.
 */
#include "PlexaRunnerEngine/track/ModuleObjectListData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<ModuleObjectListData> ModuleObjectListData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::ListRecordMap(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
