#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "PlexaRunnerEngine/data/DataObject.h"
#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "game/progression/ChestElementData.h"

namespace Vorta {

// A loot table: the store items a chest can give, each with its weight.
class ChestData : public PlexaRunnerEngine::DataObject,
                  public PlexaRunnerEngine::ISerializableObject<ChestData> {
  public:
    static constexpr std::string_view TAG_THIS = "chest";

    // A ChestCategory value.
    int ChestCategory = 0;
    std::optional<std::vector<std::shared_ptr<ChestElementData>>> ChestElements =
        std::vector<std::shared_ptr<ChestElementData>>{};

    static constexpr std::tuple OWN_FIELDS{
        PlexaRunnerEngine::RecordField{"cat", &ChestData::ChestCategory},
        PlexaRunnerEngine::RecordField{"elems", &ChestData::ChestElements},
    };
    static constexpr auto FIELDS = std::tuple_cat(DataObject::FIELDS, OWN_FIELDS);

    using ISerializableObject<ChestData>::Deserialize;
    using ISerializableObject<ChestData>::Serialize;
    bool Validate(const std::string& /*key*/) const override { return ValidateDataObject(); }
    // Never none: the common fields from under the tag, then the category and entries of the
    // map as given.
    std::shared_ptr<ChestData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace Vorta
