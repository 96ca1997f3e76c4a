#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/data/DataObject.h"
#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "game/progression/ChestElementData.h"

namespace Vorta {

// A loot table: the store items a chest can give, each with its weight.
class ChestData : public PlexaRunnerEngine::DataObject,
                  public PlexaRunnerEngine::ISerializableObject<ChestData> {
  public:
    static constexpr std::string_view TAG_THIS = "chest";
    static constexpr std::string_view TAG_CATEGORY = "cat";
    static constexpr std::string_view TAG_ELEMENTS = "elems";

    // A ChestCategory value.
    int ChestCategory = 0;
    std::optional<std::vector<std::shared_ptr<ChestElementData>>> ChestElements =
        std::vector<std::shared_ptr<ChestElementData>>{};

    std::string_view GetThisObjectTag() const override { return TAG_THIS; }

    using ISerializableObject<ChestData>::Deserialize;
    using ISerializableObject<ChestData>::Serialize;
    bool Validate(const std::string& /*key*/) const override { return ValidateDataObject(); }
    // Never none: the common fields, then the category and entries of the map as given.
    std::shared_ptr<ChestData> Deserialize(const nlohmann::json& objectDict) const override;
    std::string Serialize(const ChestData* objectToSerialize) const override;
};

}  // namespace Vorta
