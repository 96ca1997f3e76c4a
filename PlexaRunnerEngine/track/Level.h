#pragma once

#include <memory>
#include <string>

#include "PlexaRunnerEngine/data/ISerializableComponent.h"
#include "PlexaRunnerEngine/track/LevelData.h"
#include "PlexaRunnerEngine/track/LevelSetting.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

// The authored twin of a level; the tool that writes the packaged levels reads these.
class Level : public platform::Behaviour, public ISerializableComponent<LevelData> {
    PLATFORM_TYPE(Level, platform::Behaviour)

  public:
    std::string Id;
    int Chapter = 0;
    int Zone = 0;
    platform::Ref<LevelSetting> Setting;

    std::shared_ptr<LevelData> ToData() const override;
    void FromData(const std::shared_ptr<LevelData>& data) override;
    std::shared_ptr<LevelData> CreateDataInstance() const override;
};

}  // namespace PlexaRunnerEngine
