#include "PlexaRunnerEngine/characters/CharacterData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<CharacterData> CharacterData::Deserialize(const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::NonEmptyMapUnderTag(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
