/*
 * Declares the component form of an achievement, which can be turned into a PlayerAchievementData
 * record and filled back from one.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableComponent.h"
#include "PlexaRunnerEngine/data/PlayerAchievementData.h"
#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// An achievement entry of the player record as authored on the seed template.
class PlayerAchievement : public platform::Behaviour,
                          public ISerializableComponent<PlayerAchievementData> {
    PLATFORM_TYPE(PlayerAchievement, platform::Behaviour)

  public:
    std::string Id;
    // Kept as text and copied as it stands in both directions; nothing here parses or checks it.
    std::string AchievedDate;

    std::shared_ptr<PlayerAchievementData> ToData() const override;
    void FromData(const std::shared_ptr<PlayerAchievementData>& data) override;
    // Gives ToData the blank record it fills; each call makes a new one.
    std::shared_ptr<PlayerAchievementData> CreateDataInstance() const override {
        return std::make_shared<PlayerAchievementData>();
    }
};

}  // namespace PlexaRunnerEngine
