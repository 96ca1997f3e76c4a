#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableComponent.h"
#include "PlexaRunnerEngine/track/ModuleData.h"
#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// On every module template: its catalogue record flattened into one component. The generator
// overwrites it with the record it placed the module for.
class ModuleConfig : public platform::Behaviour, public ISerializableComponent<ModuleData> {
    PLATFORM_TYPE(ModuleConfig, platform::Behaviour)

    std::string Id;
    std::string PrefabPath;
    float MaxVelocity = -1.f;
    float MinVelocity = -1.f;
    int MaxLevel = -1;
    int MinLevel = -1;
    int MaxDifficulty = -1;
    int MinDifficulty = -1;
    int InitialLaneCount = -1;
    int FinalLaneCount = -1;
    float ModuleLength = 0.f;
    bool IsTransition = false;
    bool IsRespawnModule = false;
    std::vector<std::string> FixedRespawnModules;
    std::vector<std::string> Environments;

    std::shared_ptr<ModuleData> ToData() const override;
    // Nothing for no record or a record without setting.
    void FromData(const std::shared_ptr<ModuleData>& data) override;
    std::shared_ptr<ModuleData> CreateDataInstance() const override;
};

}  // namespace PlexaRunnerEngine
