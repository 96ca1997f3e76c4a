#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "PlexaRunnerEngine/data/DataObject.h"
#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "game/progression/ShiftcoreLevelData.h"

namespace Vorta {

// One wrist device of the table with its levels, level 1 first.
class ShiftcoreData : public PlexaRunnerEngine::DataObject,
                      public PlexaRunnerEngine::ISerializableObject<ShiftcoreData> {
  public:
    static constexpr std::string_view TAG_THIS = "shiftcore";

    std::optional<std::vector<std::shared_ptr<ShiftcoreLevelData>>> Levels =
        std::vector<std::shared_ptr<ShiftcoreLevelData>>{};

    static constexpr std::tuple OWN_FIELDS{
        PlexaRunnerEngine::RecordField{"levels", &ShiftcoreData::Levels},
    };
    static constexpr auto FIELDS = std::tuple_cat(DataObject::FIELDS, OWN_FIELDS);

    using ISerializableObject<ShiftcoreData>::Deserialize;
    using ISerializableObject<ShiftcoreData>::Serialize;
    // Never none: the common fields from under the tag, and the levels of the map as given.
    std::shared_ptr<ShiftcoreData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace Vorta
