#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordDictionary.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "PlexaRunnerEngine/track/ModuleData.h"

namespace PlexaRunnerEngine {

// The module catalogue by id, in reading order.
class ModuleListData : public ISerializableObject<ModuleListData> {
  public:
    static constexpr std::string_view JSON_SECTION_TAG = "modules";
    static constexpr std::string_view TAG_THIS = "modules";

    RecordDictionary<ModuleData> Modules;

    static constexpr std::tuple FIELDS{RecordField{TAG_THIS, &ModuleListData::Modules}};

    using ISerializableObject<ModuleListData>::Deserialize;
    using ISerializableObject<ModuleListData>::Serialize;
    // Only the stored form reads. Unlike the other catalogues its entries are read by hand:
    // those that give no record, or whose "id" is not text, are skipped.
    std::shared_ptr<ModuleListData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
