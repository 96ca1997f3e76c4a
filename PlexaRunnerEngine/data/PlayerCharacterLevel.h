/*
 * Declares the component form of a character's progress, converted to and from
 * PlayerCharacterLevelData.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableComponent.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// A character's entry of the player record as authored on the seed template.
class PlayerCharacterLevel : public platform::Behaviour,
                             public ISerializableComponent<PlayerCharacterLevelData> {
    PLATFORM_TYPE(PlayerCharacterLevel, platform::Behaviour)

  public:
    std::string CharacterId;
    // A new component starts at level 1, but FromData copies the record's level unchecked, so a
    // stored entry without the key turns it into 0.
    int Level = 1;
    float Exp = 0.f;
    // A plain list, so it cannot tell none from empty as the record can.
    std::vector<std::string> Inventory;

    std::shared_ptr<PlayerCharacterLevelData> ToData() const override;
    void FromData(const std::shared_ptr<PlayerCharacterLevelData>& data) override;
    std::shared_ptr<PlayerCharacterLevelData> CreateDataInstance() const override {
        return std::make_shared<PlayerCharacterLevelData>();
    }
};

}  // namespace PlexaRunnerEngine
