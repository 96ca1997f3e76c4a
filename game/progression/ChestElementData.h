#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace Vorta {

// One entry of a chest: a store item and its weight in the draw.
class ChestElementData : public PlexaRunnerEngine::ISerializableObject<ChestElementData> {
  public:
    std::string ElementId;
    // Weights need not add up to 1: the draw uses their sum.
    float Probability = 0.f;

    static constexpr std::tuple FIELDS{
        PlexaRunnerEngine::RecordField{"id", &ChestElementData::ElementId},
        PlexaRunnerEngine::RecordField{"prob", &ChestElementData::Probability},
    };

    using ISerializableObject<ChestElementData>::Deserialize;
    using ISerializableObject<ChestElementData>::Serialize;
    // Never none: the map as given; no map gives an empty entry.
    std::shared_ptr<ChestElementData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace Vorta
