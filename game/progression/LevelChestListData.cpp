#include "game/progression/LevelChestListData.h"

#include "PlexaRunnerEngine/data/JsonUtils.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

// The level records carry no common id: they are filed by their level id, a later record of
// the same level replacing an earlier one.
std::shared_ptr<LevelChestListData> LevelChestListData::Deserialize(
    const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::ListRecordMap(TAG_THIS, objectDict);
    if (!map) return nullptr;
    auto table = std::make_shared<LevelChestListData>();
    for (const auto& element : *JsonUtils::FindValue(TAG_THIS, *map))
        if (auto record = LevelChestData().Deserialize(element))
            table->LevelChests.Set(record->LevelId, record);
    return table;
}

}  // namespace Vorta
