/*
 * Reads the character catalogue by locating its list map and passing that to ReadRecord.
 */
#include "PlexaRunnerEngine/data/CharacterListData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<CharacterListData> CharacterListData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::ListRecordMap(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
