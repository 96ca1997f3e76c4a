/*
 * Converts between the flat component on a module template and the nested catalogue record. ToData
 * builds a fresh record from the fields, and FromData copies a record back over them. The two must
 * list the same members, or a value is lost on the way from record to component and back.
 */
#include "PlexaRunnerEngine/track/ModuleConfig.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ModuleConfig, "PlexaRunnerEngine.ModuleConfig") {
    using PlexaRunnerEngine::ModuleConfig;
    type.Field("Id", &ModuleConfig::Id);
    type.Field("PrefabPath", &ModuleConfig::PrefabPath);
    type.Field("MaxVelocity", &ModuleConfig::MaxVelocity);
    type.Field("MinVelocity", &ModuleConfig::MinVelocity);
    type.Field("MaxLevel", &ModuleConfig::MaxLevel);
    type.Field("MinLevel", &ModuleConfig::MinLevel);
    type.Field("MaxDifficulty", &ModuleConfig::MaxDifficulty);
    type.Field("MinDifficulty", &ModuleConfig::MinDifficulty);
    type.Field("InitialLaneCount", &ModuleConfig::InitialLaneCount);
    type.Field("FinalLaneCount", &ModuleConfig::FinalLaneCount);
    type.Field("ModuleLength", &ModuleConfig::ModuleLength);
    type.Field("IsTransition", &ModuleConfig::IsTransition);
    type.Field("IsRespawnModule", &ModuleConfig::IsRespawnModule);
    type.Field("FixedRespawnModules", &ModuleConfig::FixedRespawnModules);
    type.Field("Environments", &ModuleConfig::Environments);
}

namespace PlexaRunnerEngine {

// The setting is dereferenced unchecked, which holds because a new ModuleData creates its own. An
// override of CreateDataInstance must keep Setting non-null.
std::shared_ptr<ModuleData> ModuleConfig::ToData() const {
    auto data = CreateDataInstance();
    data->Id = Id;
    data->PrefabPath = PrefabPath;
    ModuleSettingData& s = *data->Setting;
    s.MaxVelocity = MaxVelocity;
    s.MinVelocity = MinVelocity;
    s.MaxLevel = MaxLevel;
    s.MinLevel = MinLevel;
    s.MaxDifficulty = MaxDifficulty;
    s.MinDifficulty = MinDifficulty;
    s.InitialLaneCount = InitialLaneCount;
    s.FinalLaneCount = FinalLaneCount;
    s.ModuleLength = ModuleLength;
    s.IsTransition = IsTransition;
    s.IsRespawnModule = IsRespawnModule;
    // Assigning a plain list fills the optional even when the list is empty. An unset list read by
    // FromData therefore comes back from ToData as a set, empty one.
    s.FixedRespawnModules = FixedRespawnModules;
    s.Environments = Environments;
    return data;
}

void ModuleConfig::FromData(const std::shared_ptr<ModuleData>& data) {
    // A refused record leaves the earlier values untouched; nothing is reset or half copied.
    if (!data || !data->Setting) return;
    const ModuleSettingData& s = *data->Setting;
    Id = data->Id;
    PrefabPath = data->PrefabPath;
    MaxVelocity = s.MaxVelocity;
    MinVelocity = s.MinVelocity;
    MaxLevel = s.MaxLevel;
    MinLevel = s.MinLevel;
    MaxDifficulty = s.MaxDifficulty;
    MinDifficulty = s.MinDifficulty;
    InitialLaneCount = s.InitialLaneCount;
    FinalLaneCount = s.FinalLaneCount;
    ModuleLength = s.ModuleLength;
    IsTransition = s.IsTransition;
    IsRespawnModule = s.IsRespawnModule;
    // The component has no unset state for its two lists, so an unset optional is stored as an
    // empty list.
    FixedRespawnModules = s.FixedRespawnModules.value_or(std::vector<std::string>{});
    Environments = s.Environments.value_or(std::vector<std::string>{});
}

std::shared_ptr<ModuleData> ModuleConfig::CreateDataInstance() const {
    return std::make_shared<ModuleData>();
}

}  // namespace PlexaRunnerEngine
