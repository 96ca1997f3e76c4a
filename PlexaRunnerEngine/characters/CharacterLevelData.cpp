#include "PlexaRunnerEngine/characters/CharacterLevelData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<CharacterLevelData> CharacterLevelData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::NonEmptyMapUnderTag(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
