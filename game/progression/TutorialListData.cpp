/*
 * Finds which of the two wrappings holds the tutorial array and reads the records from there.
 */
#include "game/progression/TutorialListData.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

std::shared_ptr<TutorialListData> TutorialListData::Deserialize(
    const nlohmann::json& objectDict) const {
    const nlohmann::json* inner = JsonUtils::FindValue(TAG_THIS, objectDict);
    // With {"tutorials":{"tutorials":[...]}} the inner value is an object and becomes the map;
    // with {"tutorials":[...]} it is an array, so the outer object stays the map.
    const nlohmann::json& map = inner && inner->is_object() ? *inner : objectDict;
    const nlohmann::json* array = JsonUtils::FindValue(TAG_THIS, map);
    if (!array || !array->is_array() || array->empty()) return nullptr;
    return ReadRecord(&map);
}

}  // namespace Vorta
