#include "PlexaRunnerEngine/data/StoreItemData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<StoreItemData> StoreItemData::Deserialize(const nlohmann::json& objectDict) const {
    if (!objectDict.is_object() || objectDict.empty()) return nullptr;
    const nlohmann::json& map = JsonUtils::MapUnderTag(TAG_THIS, objectDict);
    auto text = [&map](std::string_view key) {
        return JsonUtils::DeserializeStringParam(key, map, std::string()).value_or("");
    };
    auto item = std::make_shared<StoreItemData>();
    item->Id = text(TAG_ID);
    item->GameItemId = text(TAG_GID);
    item->Price = JsonUtils::DeserializeFloatParam(TAG_PRIZE, map, 0.f);
    item->HardPrice = JsonUtils::DeserializeFloatParam(TAG_HARD_PRIZE, map, 0.f);
    item->Amount = JsonUtils::DeserializeIntParam(TAG_AMOUNT, map, 0);
    item->Type = JsonUtils::DeserializeIntParam(TAG_TYPE, map, 0);
    item->Owned = JsonUtils::DeserializeBoolParam(TAG_OWNED, map, false);
    item->Name = text(TAG_NAME);
    item->Description = text(TAG_DESCRIPTION);
    item->ImagePath = text(TAG_IMAGE);
    item->ModelPath = text(TAG_MODEL);
    item->Content = JsonUtils::DeserializeStringListParam(TAG_CONTENT, map, std::nullopt);
    return item;
}

std::string StoreItemData::Serialize(const StoreItemData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    const StoreItemData& item = *objectToSerialize;
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeStringParam(TAG_ID, item.Id, true) +
        JsonUtils::SerializeStringParam(TAG_GID, item.GameItemId.value_or(""), true) +
        JsonUtils::SerializeFloatParam(TAG_PRIZE, item.Price, true) +
        JsonUtils::SerializeFloatParam(TAG_HARD_PRIZE, item.HardPrice, true) +
        JsonUtils::SerializeIntParam(TAG_AMOUNT, item.Amount, true) +
        JsonUtils::SerializeIntParam(TAG_TYPE, item.Type, true) +
        JsonUtils::SerializeBoolParam(TAG_OWNED, item.Owned, true) +
        JsonUtils::SerializeStringParam(TAG_NAME, item.Name, true) +
        JsonUtils::SerializeStringParam(TAG_DESCRIPTION, item.Description, true) +
        JsonUtils::SerializeStringParam(TAG_IMAGE, item.ImagePath, true) +
        JsonUtils::SerializeStringParam(TAG_MODEL, item.ModelPath, true) +
        JsonUtils::SerializeStringListParam(TAG_CONTENT, item.Content, true));
}

}  // namespace PlexaRunnerEngine
