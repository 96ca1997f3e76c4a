/*
 * Holds an achievement's kind and prize id on a component and converts them to and from an
 * AchievementData record. CreateDataInstance supplies the new record that ToData starts from, so
 * the component itself stays separate from what it exports.
 */
#pragma once

#include <memory>
#include <string>

#include "PlexaRunnerEngine/data/AchievementData.h"
#include "PlexaRunnerEngine/data/DataComponent.h"
#include "PlexaRunnerEngine/data/ISerializableComponent.h"

namespace PlexaRunnerEngine {

// An achievement as authored on a template.
class Achievement : public DataComponent, public ISerializableComponent<AchievementData> {
    PLATFORM_TYPE(Achievement, DataComponent)

  public:
    int Type = 0;
    std::string PrizeId;

    std::shared_ptr<AchievementData> ToData() const override;
    void FromData(const std::shared_ptr<AchievementData>& data) override;
    std::shared_ptr<AchievementData> CreateDataInstance() const override {
        return std::make_shared<AchievementData>();
    }
};

}  // namespace PlexaRunnerEngine
