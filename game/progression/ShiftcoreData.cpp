/*
 * Reads a device by giving ReadSplitRecord the common fields and the device's own fields
 * separately.
 */
#include "game/progression/ShiftcoreData.h"

namespace Vorta {

std::shared_ptr<ShiftcoreData> ShiftcoreData::Deserialize(const nlohmann::json& objectDict) const {
    return ReadSplitRecord<ShiftcoreData>(TAG_THIS, DataObject::FIELDS, OWN_FIELDS, objectDict);
}

}  // namespace Vorta
