#pragma once

#include <memory>
#include <string>

#include "PlexaRunnerEngine/data/ISerializableComponent.h"
#include "PlexaRunnerEngine/track/EnvironmentData.h"
#include "PlexaRunnerEngine/track/ModuleObjectData.h"
#include "PlexaRunnerEngine/track/ModuleObjectSetting.h"
#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// On the root of every track-object template: where the object fits (kind, environment, size
// class, speed, level and difficulty windows) and how the hero meets it. -1 means "not set".
class ModuleObjectConfig : public platform::Behaviour,
                           public ISerializableComponent<ModuleObjectData> {
    PLATFORM_TYPE(ModuleObjectConfig, platform::Behaviour)

    std::string Id;
    std::string PrefabPath;
    // A ModuleObjectType value.
    int ObjectType = 0;
    std::shared_ptr<EnvironmentData> Environment;
    int MinHeight = 3;
    int MinWidth = 3;
    int MinLength = 3;
    float MinVelocity = -1.f;
    float MaxVelocity = -1.f;
    int MinLevel = -1;
    int MaxLevel = -1;
    int MinDifficulty = -1;
    int MaxDifficulty = -1;
    bool IsWallRunEnabled = false;
    bool IsBlockingModuleObject = false;
    float WallRunHeigth = 3.f;

    // The catalogue entry this template stands for (the environment shared, not copied).
    std::shared_ptr<ModuleObjectData> ToData() const override;
    // Nothing for no record or a record without setting.
    void FromData(const std::shared_ptr<ModuleObjectData>& data) override;
    std::shared_ptr<ModuleObjectData> CreateDataInstance() const override;
    std::shared_ptr<ModuleObjectSetting> ToSetting() const;
    void FromSetting(const ModuleObjectSetting* setting);
    virtual std::shared_ptr<ModuleObjectSetting> CreateSettingInstance() const;
};

}  // namespace PlexaRunnerEngine
