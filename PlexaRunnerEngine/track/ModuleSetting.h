/*
 * Declares the component that holds a module's setting as plain fields and exchanges it with
 * ModuleSettingData through ToData and FromData. The bounds and lane counts start at -1, the mark
 * the record's matching reads as not set.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableComponent.h"
#include "PlexaRunnerEngine/track/ModuleSettingData.h"
#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// The authored twin of a module setting; it carries no respawn fields.
class ModuleSetting : public platform::Behaviour, public ISerializableComponent<ModuleSettingData> {
    PLATFORM_TYPE(ModuleSetting, platform::Behaviour)

  public:
    float MaxVelocity = -1.f;
    float MinVelocity = -1.f;
    int MaxLevel = -1;
    int MinLevel = -1;
    int MaxDifficulty = -1;
    int MinDifficulty = -1;
    int InitialLaneCount = -1;
    int FinalLaneCount = -1;
    // Zero counts as a set length when records are matched; only -1 leaves the length open.
    float ModuleLength = 0.f;
    bool IsTransition = false;
    std::vector<std::string> Environments;
    bool IsEnvironmentExpanded = false;

    std::shared_ptr<ModuleSettingData> ToData() const override;
    void FromData(const std::shared_ptr<ModuleSettingData>& data) override;
    std::shared_ptr<ModuleSettingData> CreateDataInstance() const override;
};

}  // namespace PlexaRunnerEngine
