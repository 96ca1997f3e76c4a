/*
 * Reads one chest entry directly from the given map, with no tag around it.
 */
#include "game/progression/ChestElementData.h"

namespace Vorta {

std::shared_ptr<ChestElementData> ChestElementData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(&objectDict);
}

}  // namespace Vorta
