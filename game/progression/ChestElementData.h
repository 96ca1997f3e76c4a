#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/ISerializableObject.h"

namespace Vorta {

// One entry of a chest: a store item and its weight in the draw.
class ChestElementData : public PlexaRunnerEngine::ISerializableObject<ChestElementData> {
  public:
    static constexpr std::string_view TAG_ID = "id";
    static constexpr std::string_view TAG_PROBABILITY = "prob";

    std::string ElementId;
    // Weights need not add up to 1: the draw uses their sum.
    float Probability = 0.f;

    using ISerializableObject<ChestElementData>::Deserialize;
    using ISerializableObject<ChestElementData>::Serialize;
    // Never none: no map, or an empty one, gives an empty entry.
    std::shared_ptr<ChestElementData> Deserialize(const nlohmann::json& objectDict) const override;
    std::string Serialize(const ChestElementData* objectToSerialize) const override;
};

}  // namespace Vorta
