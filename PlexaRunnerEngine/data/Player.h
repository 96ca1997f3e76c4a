#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableComponent.h"
#include "PlexaRunnerEngine/data/PlayerAchievement.h"
#include "PlexaRunnerEngine/data/PlayerBooster.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevel.h"
#include "PlexaRunnerEngine/data/PlayerCollectibleItem.h"
#include "PlexaRunnerEngine/data/PlayerData.h"
#include "PlexaRunnerEngine/data/PlayerLevel.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

// The player record as authored on the seed template, its lists as child components.
class Player : public platform::Behaviour, public ISerializableComponent<PlayerData> {
    PLATFORM_TYPE(Player, platform::Behaviour)

  public:
    std::string Id;
    std::string Name;
    std::string ShortName;
    float SoftCoins = 0.f;
    float HardCoins = 0.f;
    float Lives = 0.f;
    std::vector<std::string> Team;
    std::vector<platform::Ref<PlayerCharacterLevel>> Characters;
    std::vector<platform::Ref<PlayerAchievement>> Achievements;
    std::vector<platform::Ref<PlayerCollectibleItem>> Inventory;
    std::vector<platform::Ref<PlayerBooster>> Boosters;
    std::vector<platform::Ref<PlayerLevel>> Levels;

    std::shared_ptr<PlayerData> ToData() const override;
    // Child components are fitted to the record's lists, new ones made under this object.
    void FromData(const std::shared_ptr<PlayerData>& data) override;
    std::shared_ptr<PlayerData> CreateDataInstance() const override {
        return std::make_shared<PlayerData>();
    }
};

}  // namespace PlexaRunnerEngine
