/*
 * Holds the track-object records in a dictionary and ties them, in a single FIELDS row, to the tag
 * they are stored under. Deserialize builds its record map for that same tag, so changing TAG_THIS
 * moves both together.
 */
#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordDictionary.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "PlexaRunnerEngine/track/ModuleObjectData.h"

namespace PlexaRunnerEngine {

// The track-object catalogue by id, in first-insertion order; a filter's choice follows it.
class ModuleObjectListData : public ISerializableObject<ModuleObjectListData> {
  public:
    static constexpr std::string_view JSON_SECTION_TAG = "module_objects";
    static constexpr std::string_view TAG_THIS = "module_objects";

    RecordDictionary<ModuleObjectData> ModuleObjects;

    static constexpr std::tuple FIELDS{RecordField{TAG_THIS, &ModuleObjectListData::ModuleObjects}};

    using ISerializableObject<ModuleObjectListData>::Deserialize;
    using ISerializableObject<ModuleObjectListData>::Serialize;
    // Declaring this overload would hide the base's others, hence the using lines above.
    std::shared_ptr<ModuleObjectListData> Deserialize(
        const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
