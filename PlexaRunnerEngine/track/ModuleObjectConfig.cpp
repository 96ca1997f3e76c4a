/*
 * Copies a template's description between the component's fields and the catalogue record, in both
 * directions. ToData builds a record and hangs a setting from ToSetting on it; FromData takes the
 * id and path itself and passes the rest to FromSetting. The two setting methods list the same
 * fields, so a field added to one has to be added to the other and to the registration, or it is
 * lost on the way.
 */
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ModuleObjectConfig, "PlexaRunnerEngine.ModuleObjectConfig") {
    using PlexaRunnerEngine::ModuleObjectConfig;
    type.Field("Id", &ModuleObjectConfig::Id);
    type.Field("PrefabPath", &ModuleObjectConfig::PrefabPath);
    type.Field("ObjectType", &ModuleObjectConfig::ObjectType);
    type.Field("Environment", &ModuleObjectConfig::Environment);
    type.Field("MinHeight", &ModuleObjectConfig::MinHeight);
    type.Field("MinWidth", &ModuleObjectConfig::MinWidth);
    type.Field("MinLength", &ModuleObjectConfig::MinLength);
    type.Field("MinVelocity", &ModuleObjectConfig::MinVelocity);
    type.Field("MaxVelocity", &ModuleObjectConfig::MaxVelocity);
    type.Field("MinLevel", &ModuleObjectConfig::MinLevel);
    type.Field("MaxLevel", &ModuleObjectConfig::MaxLevel);
    type.Field("MinDifficulty", &ModuleObjectConfig::MinDifficulty);
    type.Field("MaxDifficulty", &ModuleObjectConfig::MaxDifficulty);
    type.Field("IsWallRunEnabled", &ModuleObjectConfig::IsWallRunEnabled);
    type.Field("IsBlockingModuleObject", &ModuleObjectConfig::IsBlockingModuleObject);
    type.Field("WallRunHeigth", &ModuleObjectConfig::WallRunHeigth);
}

namespace PlexaRunnerEngine {

std::shared_ptr<ModuleObjectData> ModuleObjectConfig::ToData() const {
    auto data = CreateDataInstance();
    data->Id = Id;
    data->PrefabPath = PrefabPath;
    // Replaces whatever setting the new record was created with, so the record describes this
    // component and not the defaults.
    data->Setting = ToSetting();
    return data;
}

void ModuleObjectConfig::FromData(const std::shared_ptr<ModuleObjectData>& data) {
    // Both checks come before the first assignment, so a refused record leaves the id and path
    // untouched too, and the component is not left half changed.
    if (!data || !data->Setting) return;
    Id = data->Id;
    PrefabPath = data->PrefabPath;
    FromSetting(data->Setting.get());
}

std::shared_ptr<ModuleObjectData> ModuleObjectConfig::CreateDataInstance() const {
    return std::make_shared<ModuleObjectData>();
}

// Fills a new setting on each call: later changes to the numbers and flags here don't reach a
// setting handed out earlier. The instance comes from a virtual method, so a subclass can supply a
// derived setting and still have the common fields filled here.
std::shared_ptr<ModuleObjectSetting> ModuleObjectConfig::ToSetting() const {
    auto setting = CreateSettingInstance();
    setting->ObjectType = ObjectType;
    setting->Environment = Environment;
    setting->MinHeight = MinHeight;
    setting->MinWidth = MinWidth;
    setting->MinLength = MinLength;
    setting->MinVelocity = MinVelocity;
    setting->MaxVelocity = MaxVelocity;
    setting->MinLevel = MinLevel;
    setting->MaxLevel = MaxLevel;
    setting->MinDifficulty = MinDifficulty;
    setting->MaxDifficulty = MaxDifficulty;
    setting->IsWallRunEnabled = IsWallRunEnabled;
    setting->IsBlockingModuleObject = IsBlockingModuleObject;
    setting->WallRunHeigth = WallRunHeigth;
    return setting;
}

// Overwrites without merging, "not set" values included: with MinLevel 4 here and -1 in the
// setting, MinLevel ends as -1. A null setting keeps the present values.
void ModuleObjectConfig::FromSetting(const ModuleObjectSetting* setting) {
    if (!setting) return;
    ObjectType = setting->ObjectType;
    Environment = setting->Environment;
    MinHeight = setting->MinHeight;
    MinWidth = setting->MinWidth;
    MinLength = setting->MinLength;
    MinVelocity = setting->MinVelocity;
    MaxVelocity = setting->MaxVelocity;
    MinLevel = setting->MinLevel;
    MaxLevel = setting->MaxLevel;
    MinDifficulty = setting->MinDifficulty;
    MaxDifficulty = setting->MaxDifficulty;
    IsWallRunEnabled = setting->IsWallRunEnabled;
    IsBlockingModuleObject = setting->IsBlockingModuleObject;
    WallRunHeigth = setting->WallRunHeigth;
}

std::shared_ptr<ModuleObjectSetting> ModuleObjectConfig::CreateSettingInstance() const {
    return std::make_shared<ModuleObjectSetting>();
}

}  // namespace PlexaRunnerEngine
