/*
 * Turns the five common fields into JSON text and reads them back, using the same tags in both
 * directions. Writing joins the five fragments in a fixed order and adds no braces of its own.
 */
#include "PlexaRunnerEngine/data/DataObject.h"

namespace PlexaRunnerEngine {

std::string DataObject::SerializeDataObject(const DataObject* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::SerializeStringParam(TAG_ID, objectToSerialize->Id, true) +
           JsonUtils::SerializeStringParam(TAG_NAME, objectToSerialize->Name, true) +
           JsonUtils::SerializeStringParam(TAG_DESC, objectToSerialize->Description, true) +
           JsonUtils::SerializeStringParam(TAG_PREFAB_PATH, objectToSerialize->PrefabPath, true) +
           JsonUtils::SerializeStringParam(TAG_IMAGE_PATH, objectToSerialize->ImagePath, true);
}

// A text field holding anything but text reads as none, which a text field keeps as empty.
void DataObject::ReadCommonFields(DataObject& record, std::string_view tag,
                                  const nlohmann::json& objectDict) {
    // Without a map the record keeps what it held; nothing is cleared.
    const nlohmann::json* map = JsonUtils::PlainRecordMap(tag, objectDict);
    if (!map) return;
    auto read = [map](std::string_view key) {
        return JsonUtils::DeserializeStringParam(key, *map, std::string()).value_or("");
    };
    // Once there is a map, each field is assigned, so a none replaces the earlier value with empty
    // text.
    record.Id = read(TAG_ID);
    record.Name = read(TAG_NAME);
    record.Description = read(TAG_DESC);
    record.PrefabPath = read(TAG_PREFAB_PATH);
    record.ImagePath = read(TAG_IMAGE_PATH);
}

}  // namespace PlexaRunnerEngine
