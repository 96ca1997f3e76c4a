/*
 * Registers the module setting component's fields and converts between the component and its data
 * record. ToData fills a fresh record from the fields, and FromData overwrites the fields from a
 * record. The two copy the same members, so a new shared setting has to be added to both, and to
 * the registration above them.
 */
#include "PlexaRunnerEngine/track/ModuleSetting.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ModuleSetting, "PlexaRunnerEngine.ModuleSetting") {
    using PlexaRunnerEngine::ModuleSetting;
    type.Field("MaxVelocity", &ModuleSetting::MaxVelocity);
    type.Field("MinVelocity", &ModuleSetting::MinVelocity);
    type.Field("MaxLevel", &ModuleSetting::MaxLevel);
    type.Field("MinLevel", &ModuleSetting::MinLevel);
    type.Field("MaxDifficulty", &ModuleSetting::MaxDifficulty);
    type.Field("MinDifficulty", &ModuleSetting::MinDifficulty);
    type.Field("InitialLaneCount", &ModuleSetting::InitialLaneCount);
    type.Field("FinalLaneCount", &ModuleSetting::FinalLaneCount);
    type.Field("ModuleLength", &ModuleSetting::ModuleLength);
    type.Field("IsTransition", &ModuleSetting::IsTransition);
    type.Field("Environments", &ModuleSetting::Environments);
    // Registered with the component but copied by neither conversion, so it does not reach the
    // data record.
    type.Field("IsEnvironmentExpanded", &ModuleSetting::IsEnvironmentExpanded);
}

namespace PlexaRunnerEngine {

std::shared_ptr<ModuleSettingData> ModuleSetting::ToData() const {
    // Goes through the virtual factory, so a derived component can supply its own record type.
    // IsRespawnModule and FixedRespawnModules keep that record's defaults.
    auto data = CreateDataInstance();
    data->MaxVelocity = MaxVelocity;
    data->MinVelocity = MinVelocity;
    data->MaxLevel = MaxLevel;
    data->MinLevel = MinLevel;
    data->MaxDifficulty = MaxDifficulty;
    data->MinDifficulty = MinDifficulty;
    data->InitialLaneCount = InitialLaneCount;
    data->FinalLaneCount = FinalLaneCount;
    data->ModuleLength = ModuleLength;
    data->IsTransition = IsTransition;
    data->Environments = Environments;
    return data;
}

void ModuleSetting::FromData(const std::shared_ptr<ModuleSettingData>& data) {
    // Without a record the component keeps its current values.
    if (!data) return;
    MaxVelocity = data->MaxVelocity;
    MinVelocity = data->MinVelocity;
    MaxLevel = data->MaxLevel;
    MinLevel = data->MinLevel;
    MaxDifficulty = data->MaxDifficulty;
    MinDifficulty = data->MinDifficulty;
    InitialLaneCount = data->InitialLaneCount;
    FinalLaneCount = data->FinalLaneCount;
    ModuleLength = data->ModuleLength;
    IsTransition = data->IsTransition;
    // The record's list may be absent while the component's cannot, so absent becomes empty here
    // and a later ToData writes an empty list.
    Environments = data->Environments.value_or(std::vector<std::string>{});
}

std::shared_ptr<ModuleSettingData> ModuleSetting::CreateDataInstance() const {
    return std::make_shared<ModuleSettingData>();
}

}  // namespace PlexaRunnerEngine
