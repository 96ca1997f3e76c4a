/*
 * Reads the level catalogue, returning null when the stored object yields no list map. The list
 * and its level reader both come from virtual methods, so a subclass can replace either.
 */
#include "PlexaRunnerEngine/track/LevelListData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<LevelListData> LevelListData::Deserialize(const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::ListRecordMap(TAG_THIS, objectDict);
    return map ? ReadInto(CreateLevelListDataInstance(), *map) : nullptr;
}

std::shared_ptr<LevelListData> LevelListData::CreateLevelListDataInstance() const {
    return std::make_shared<LevelListData>();
}

const LevelData& LevelListData::LevelReader() const {
    static const LevelData reader;
    return reader;
}

}  // namespace PlexaRunnerEngine
