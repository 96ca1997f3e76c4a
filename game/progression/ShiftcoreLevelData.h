#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace Vorta {

// One level of the wrist device: how long an alien form lasts, how long the device recharges
// and the experience needed to leave the level.
class ShiftcoreLevelData : public PlexaRunnerEngine::ISerializableObject<ShiftcoreLevelData> {
  public:
    static constexpr std::string_view TAG_THIS = "shiftcorelevel";

    int Level = 0;
    float ExpToNextLevel = 0.f;
    float RechargingTime = 5.f;
    float TransformationTime = 20.f;
    float RechargeingTimeUIPercentage = 0.5f;
    float Randomness = 0.5f;

    static constexpr std::tuple FIELDS{
        PlexaRunnerEngine::RecordField{"level", &ShiftcoreLevelData::Level,
                                       PlexaRunnerEngine::FieldRule::Zero},
        PlexaRunnerEngine::RecordField{"exp", &ShiftcoreLevelData::ExpToNextLevel,
                                       PlexaRunnerEngine::FieldRule::Zero},
        PlexaRunnerEngine::RecordField{"recharge", &ShiftcoreLevelData::RechargingTime,
                                       PlexaRunnerEngine::FieldRule::Zero},
        PlexaRunnerEngine::RecordField{"transform", &ShiftcoreLevelData::TransformationTime,
                                       PlexaRunnerEngine::FieldRule::Zero},
        PlexaRunnerEngine::RecordField{"random", &ShiftcoreLevelData::Randomness,
                                       PlexaRunnerEngine::FieldRule::Zero},
        PlexaRunnerEngine::RecordField{"rechargepercentage",
                                       &ShiftcoreLevelData::RechargeingTimeUIPercentage,
                                       PlexaRunnerEngine::FieldRule::Zero},
    };

    using ISerializableObject<ShiftcoreLevelData>::Deserialize;
    using ISerializableObject<ShiftcoreLevelData>::Serialize;
    // Never none: no map, an empty one or a tag holding none gives a new record's values;
    // otherwise a missing key reads 0.
    std::shared_ptr<ShiftcoreLevelData> Deserialize(
        const nlohmann::json& objectDict) const override;
};

}  // namespace Vorta
