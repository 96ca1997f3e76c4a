#pragma once

#include <memory>

#include "PlexaRunnerEngine/data/BoosterData.h"
#include "PlexaRunnerEngine/data/DataComponent.h"
#include "PlexaRunnerEngine/data/ISerializableComponent.h"

namespace PlexaRunnerEngine {

// A booster as authored on the boosters template; its duration is not authored.
class Booster : public DataComponent, public ISerializableComponent<BoosterData> {
    PLATFORM_TYPE(Booster, DataComponent)

  public:
    int Type = 0;
    int Uses = 1;
    float Percentage = 0.f;
    int Quantity = 0;

    std::shared_ptr<BoosterData> ToData() const override;
    void FromData(const std::shared_ptr<BoosterData>& data) override;
    std::shared_ptr<BoosterData> CreateDataInstance() const override {
        return std::make_shared<BoosterData>();
    }
};

}  // namespace PlexaRunnerEngine
