/*
 * Reads one tutorial step through its field table, or hands back a default-built step when no map
 * is found.
 */
#include "game/progression/TutorialStepData.h"

namespace Vorta {

std::shared_ptr<TutorialStepData> TutorialStepData::Deserialize(
    const nlohmann::json& objectDict) const {
    const nlohmann::json* map = PlexaRunnerEngine::JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    return map ? ReadRecord(map) : std::make_shared<TutorialStepData>();
}

}  // namespace Vorta
