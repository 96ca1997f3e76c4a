#include "game/progression/ShiftcoreListData.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

std::shared_ptr<ShiftcoreListData> ShiftcoreListData::Deserialize(
    const nlohmann::json& objectDict) const {
    auto devices = JsonUtils::DeserializeListRecord(TAG_THIS, objectDict, ShiftcoreData());
    if (!devices) return nullptr;
    auto list = std::make_shared<ShiftcoreListData>();
    list->Shiftcore = std::move(*devices);
    return list;
}

std::string ShiftcoreListData::Serialize(const ShiftcoreListData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::SerializeListRecord(TAG_THIS, objectToSerialize->Shiftcore);
}

}  // namespace Vorta
