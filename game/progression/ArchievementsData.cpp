#include "game/progression/ArchievementsData.h"

#include "platform/storage/Prefs.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

std::shared_ptr<ArchievementsData> ArchievementsData::Deserialize(
    const nlohmann::json& objectDict) const {
    auto record = std::make_shared<ArchievementsData>();
    if (!objectDict.is_object()) return record;
    auto text = [&objectDict](std::string_view key) {
        return JsonUtils::DeserializeStringParam(key, objectDict, "").value_or("");
    };
    record->Id = text(TAG_ID);
    record->Title = text(TAG_TITLE);
    record->Description = text(TAG_DESCRIPTION);
    record->ImageName = text(TAG_IMAGE);
    record->Tier = JsonUtils::DeserializeIntParam(TAG_TIER, objectDict, 0);
    record->Amount = JsonUtils::DeserializeFloatParam(TAG_AMOUNT, objectDict, 0.f);
    record->Atlas = JsonUtils::DeserializeIntParam(TAG_ATLAS, objectDict, 0);
    record->Type = JsonUtils::DeserializeIntParam(TAG_TYPE, objectDict, 0);
    return record;
}

std::string ArchievementsData::Serialize(const ArchievementsData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    const ArchievementsData& record = *objectToSerialize;
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeStringParam(TAG_ID, record.Id, true) +
        JsonUtils::SerializeStringParam(TAG_TITLE, record.Title, true) +
        JsonUtils::SerializeStringParam(TAG_DESCRIPTION, record.Description, true) +
        JsonUtils::SerializeStringParam(TAG_IMAGE, record.ImageName, true) +
        JsonUtils::SerializeIntParam(TAG_TIER, record.Tier, true) +
        JsonUtils::SerializeFloatParam(TAG_AMOUNT, record.Amount, true) +
        JsonUtils::SerializeIntParam(TAG_ATLAS, record.Atlas, true) +
        JsonUtils::SerializeIntParam(TAG_TYPE, record.Type, true));
}

float ArchievementsData::GetCurrentProgress() const {
    return platform::Prefs::GetFloat(Id, 0.f);
}

bool ArchievementsData::IsCompleted() const {
    return GetCurrentProgress() >= Amount;
}

}  // namespace Vorta
