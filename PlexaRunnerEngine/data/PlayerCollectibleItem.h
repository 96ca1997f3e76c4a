/*
 * Declares the component form of an inventory entry, converted to and from
 * PlayerCollectibleItemData.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableComponent.h"
#include "PlexaRunnerEngine/data/PlayerCollectibleItemData.h"
#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// An inventory entry of the player record as authored on the seed template.
class PlayerCollectibleItem : public platform::Behaviour,
                              public ISerializableComponent<PlayerCollectibleItemData> {
    PLATFORM_TYPE(PlayerCollectibleItem, platform::Behaviour)

  public:
    std::string Id;
    std::string GameItemId;
    // Matches the record's own default, so an untouched component and a new record both start with
    // 1.
    int MaxUsages = 1;
    bool IsEquipped = false;

    std::shared_ptr<PlayerCollectibleItemData> ToData() const override;
    void FromData(const std::shared_ptr<PlayerCollectibleItemData>& data) override;
    // The new record carries defaults only; ToData then overwrites all four of its fields.
    std::shared_ptr<PlayerCollectibleItemData> CreateDataInstance() const override {
        return std::make_shared<PlayerCollectibleItemData>();
    }
};

}  // namespace PlexaRunnerEngine
