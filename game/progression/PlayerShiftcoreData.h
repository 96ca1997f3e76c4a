#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace Vorta {

// The wrist device's progress in the player record.
class PlayerShiftcoreData : public PlexaRunnerEngine::ISerializableObject<PlayerShiftcoreData> {
  public:
    static constexpr std::string_view TAG_THIS = "shiftcore";

    // 1-based once the device's progression has set it.
    int Level = 0;
    float Exp = 0.f;

    static constexpr std::tuple FIELDS{
        PlexaRunnerEngine::RecordField{"level", &PlayerShiftcoreData::Level},
        PlexaRunnerEngine::RecordField{"exp", &PlayerShiftcoreData::Exp},
    };

    using ISerializableObject<PlayerShiftcoreData>::Deserialize;
    using ISerializableObject<PlayerShiftcoreData>::Serialize;
    // No record for no map or an empty one, nor for a tag holding no map or an empty one.
    std::shared_ptr<PlayerShiftcoreData> Deserialize(
        const nlohmann::json& objectDict) const override;
};

}  // namespace Vorta
