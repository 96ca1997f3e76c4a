/*
 * Reads one level record from a map and orders level records by number.
 */
#include "PlexaRunnerEngine/characters/CharacterLevelData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<CharacterLevelData> CharacterLevelData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::NonEmptyMapUnderTag(TAG_THIS, objectDict));
}

int CharacterLevelData::CompareTo(const ISerializable* other) const {
    const auto* level = dynamic_cast<const CharacterLevelData*>(other);
    if (!level) return 1;
    // Gives -1, 0 or 1 without the overflow a plain subtraction could hit: levels 2 and 5 give 0 -
    // 1 = -1.
    return (Level > level->Level) - (Level < level->Level);
}

}  // namespace PlexaRunnerEngine
