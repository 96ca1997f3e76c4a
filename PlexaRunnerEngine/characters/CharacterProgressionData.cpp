/*
 * Reads a standalone list of a character's levels from a stored map.
 */
#include "PlexaRunnerEngine/characters/CharacterProgressionData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<CharacterProgressionData> CharacterProgressionData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::NonEmptyMapUnderTag(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
