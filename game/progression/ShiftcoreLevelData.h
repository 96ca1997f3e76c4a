#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/ISerializableObject.h"

namespace Vorta {

// One level of the wrist device: how long an alien form lasts, how long the device recharges
// and the experience needed to leave the level.
class ShiftcoreLevelData : public PlexaRunnerEngine::ISerializableObject<ShiftcoreLevelData> {
  public:
    static constexpr std::string_view TAG_THIS = "shiftcorelevel";
    static constexpr std::string_view TAG_LEVEL = "level";
    static constexpr std::string_view TAG_EXP_TO_NEXT_LEVEL = "exp";
    static constexpr std::string_view TAG_RECHARGING_TIME = "recharge";
    static constexpr std::string_view TAG_RECHARGING_TIME_PERCENTAGE = "rechargepercentage";
    static constexpr std::string_view TAG_TRANSFORMATION_TIME = "transform";
    static constexpr std::string_view TAG_RANDOMNESS = "random";

    int Level = 0;
    float ExpToNextLevel = 0.f;
    float RechargingTime = 5.f;
    float TransformationTime = 20.f;
    float RechargeingTimeUIPercentage = 0.5f;
    float Randomness = 0.5f;

    using ISerializableObject<ShiftcoreLevelData>::Deserialize;
    using ISerializableObject<ShiftcoreLevelData>::Serialize;
    // No map, an empty one or a non-map tag gives the defaults; otherwise a missing key reads 0.
    std::shared_ptr<ShiftcoreLevelData> Deserialize(
        const nlohmann::json& objectDict) const override;
    std::string Serialize(const ShiftcoreLevelData* objectToSerialize) const override;
};

}  // namespace Vorta
