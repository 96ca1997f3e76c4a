#include "game/track/VortaWinConditionData.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

std::shared_ptr<PlexaRunnerEngine::WinConditionData> VortaWinConditionData::Deserialize(
    const nlohmann::json& objectDict) const {
    auto condition = std::make_shared<VortaWinConditionData>();
    if (auto base = WinConditionData::Deserialize(objectDict)) {
        condition->Id = base->Id;
        condition->Quantity = base->Quantity;
        condition->Type = base->Type;
    }
    condition->ValidEnemyTypes =
        JsonUtils::DeserializeIntListParam(TAG_VALIDENEMIES, objectDict, std::nullopt);
    return condition;
}

std::string VortaWinConditionData::Serialize(
    const PlexaRunnerEngine::WinConditionData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    std::string base = WinConditionData::Serialize(objectToSerialize);
    std::string fields = base.substr(1, base.size() - 2) + ',';
    if (const auto* condition = dynamic_cast<const VortaWinConditionData*>(objectToSerialize))
        fields +=
            JsonUtils::SerializeIntListParam(TAG_VALIDENEMIES, condition->ValidEnemyTypes, true);
    return JsonUtils::CloseRecord(std::move(fields));
}

}  // namespace Vorta
