/*
 * Holds one store item as plain authored fields and tells which of its two prices applies. ToData
 * and FromData exchange those fields with a StoreItemData record.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableComponent.h"
#include "PlexaRunnerEngine/data/StoreItemData.h"
#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// A store item as authored on the catalogue template.
class StoreItem : public platform::Behaviour, public ISerializableComponent<StoreItemData> {
    PLATFORM_TYPE(StoreItem, platform::Behaviour)

  public:
    std::string Id;
    int Type = 0;
    std::string GameItemId;
    float Price = 0.f;
    float HardPrice = 0.f;
    // Starts at one, while the other numbers start at zero.
    int Amount = 1;
    bool Owned = false;
    std::string Name;
    std::string Description;
    std::string ImagePath;
    std::string ModelPath;
    std::vector<std::string> Content;

    // A positive Price wins: 0 and 5 give true, 2 and 5 give false, and an item with both at 0
    // gives false.
    bool UseHardCoins() const { return Price <= 0.f && HardPrice > 0.f; }

    std::shared_ptr<StoreItemData> ToData() const override;
    void FromData(const std::shared_ptr<StoreItemData>& data) override;
    std::shared_ptr<StoreItemData> CreateDataInstance() const override {
        return std::make_shared<StoreItemData>();
    }
};

}  // namespace PlexaRunnerEngine
