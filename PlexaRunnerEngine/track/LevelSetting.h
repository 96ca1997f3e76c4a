#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableComponent.h"
#include "PlexaRunnerEngine/data/LoseCondition.h"
#include "PlexaRunnerEngine/data/WinCondition.h"
#include "PlexaRunnerEngine/track/LevelSettingData.h"
#include "PlexaRunnerEngine/track/ModuleFilter.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

// The authored twin of a level setting; conditions and regions are components on children.
class LevelSetting : public platform::Behaviour, public ISerializableComponent<LevelSettingData> {
    PLATFORM_TYPE(LevelSetting, platform::Behaviour)

  public:
    std::string Environment;
    std::vector<platform::Ref<WinCondition>> WinConditions;
    std::vector<platform::Ref<LoseCondition>> LoseConditions;
    std::vector<platform::Ref<ModuleFilter>> Regions;
    std::vector<std::string> RecomendedCharacters;
    std::string LevelMusicID;

    std::shared_ptr<LevelSettingData> ToData() const override;
    // The component lists are fitted to the record's, as children named after each kind.
    void FromData(const std::shared_ptr<LevelSettingData>& data) override;
    std::shared_ptr<LevelSettingData> CreateDataInstance() const override;
};

}  // namespace PlexaRunnerEngine
