/*
 * Reads one chest in two parts, the common fields apart from its own.
 */
#include "game/progression/ChestData.h"

namespace Vorta {

std::shared_ptr<ChestData> ChestData::Deserialize(const nlohmann::json& objectDict) const {
    return ReadSplitRecord<ChestData>(TAG_THIS, DataObject::FIELDS, OWN_FIELDS, objectDict);
}

}  // namespace Vorta
