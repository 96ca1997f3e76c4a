/*
 * Reads a tutorial record in two stages: the map is located first, so ReadRecord never receives a
 * null one.
 */
#include "game/progression/TutorialData.h"

namespace Vorta {

std::shared_ptr<TutorialData> TutorialData::Deserialize(const nlohmann::json& objectDict) const {
    const nlohmann::json* map = PlexaRunnerEngine::JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    return map ? ReadRecord(map) : std::make_shared<TutorialData>();
}

}  // namespace Vorta
