/*
 * Deserialises one level-chest record by handing the map to ReadRecord unchanged.
 */
#include "game/progression/LevelChestData.h"

namespace Vorta {

std::shared_ptr<LevelChestData> LevelChestData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(&objectDict);
}

}  // namespace Vorta
