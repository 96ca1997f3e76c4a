#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/data/DataObject.h"
#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "game/progression/ShiftcoreLevelData.h"

namespace Vorta {

// One wrist device of the table with its levels, level 1 first.
class ShiftcoreData : public PlexaRunnerEngine::DataObject,
                      public PlexaRunnerEngine::ISerializableObject<ShiftcoreData> {
  public:
    static constexpr std::string_view TAG_THIS = "shiftcore";
    static constexpr std::string_view TAG_LEVELS = "levels";

    std::optional<std::vector<std::shared_ptr<ShiftcoreLevelData>>> Levels =
        std::vector<std::shared_ptr<ShiftcoreLevelData>>{};

    std::string_view GetThisObjectTag() const override { return TAG_THIS; }

    using ISerializableObject<ShiftcoreData>::Deserialize;
    using ISerializableObject<ShiftcoreData>::Serialize;
    // Never none: the common fields, and the levels of the map as given.
    std::shared_ptr<ShiftcoreData> Deserialize(const nlohmann::json& objectDict) const override;
    std::string Serialize(const ShiftcoreData* objectToSerialize) const override;
};

}  // namespace Vorta
