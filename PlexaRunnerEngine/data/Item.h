/*
 * Declares a component that adds five numbers to the texts of DataComponent and converts the whole
 * to and from an ItemData.
 */
#pragma once

#include <memory>

#include "PlexaRunnerEngine/data/DataComponent.h"
#include "PlexaRunnerEngine/data/ISerializableComponent.h"
#include "PlexaRunnerEngine/data/ItemData.h"

namespace PlexaRunnerEngine {

// A collectible item as authored on the items template.
class Item : public DataComponent, public ISerializableComponent<ItemData> {
    PLATFORM_TYPE(Item, DataComponent)

  public:
    // These defaults equal those of a new ItemData, so an untouched Item and a new record agree.
    int Type = 0;
    float Percentage = 0.1f;
    int Quantity = 1;
    int MaxUsages = 1;
    int RequiredLevel = 1;

    std::shared_ptr<ItemData> ToData() const override;
    void FromData(const std::shared_ptr<ItemData>& data) override;
    std::shared_ptr<ItemData> CreateDataInstance() const override {
        return std::make_shared<ItemData>();
    }
};

}  // namespace PlexaRunnerEngine
