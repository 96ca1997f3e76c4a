#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordDictionary.h"
#include "PlexaRunnerEngine/track/ModuleData.h"

namespace PlexaRunnerEngine {

// The module catalogue by id, in reading order.
class ModuleListData : public ISerializableObject<ModuleListData> {
  public:
    static constexpr std::string_view JSON_SECTION_TAG = "modules";
    static constexpr std::string_view TAG_THIS = "modules";

    RecordDictionary<ModuleData> Modules;

    using ISerializableObject<ModuleListData>::Deserialize;
    using ISerializableObject<ModuleListData>::Serialize;
    // None unless the map (under its tag) holds a non-empty "modules" list. Elements that give
    // no record, or whose "id" is not text, are skipped.
    std::shared_ptr<ModuleListData> Deserialize(const nlohmann::json& objectDict) const override;
    std::string Serialize(const ModuleListData* objectToSerialize) const override;
};

}  // namespace PlexaRunnerEngine
