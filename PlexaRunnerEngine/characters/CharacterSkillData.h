#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/DataObject.h"
#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// A skill described as data: its kind and cooldown.
class CharacterSkillData : public DataObject, public ISerializableObject<CharacterSkillData> {
  public:
    static constexpr std::string_view TAG_THIS = "characterskill";
    static constexpr std::string_view TAG_TYPE = "type";
    static constexpr std::string_view TAG_COOLDOWN = "cooldown";
    static constexpr float DEFAULT_COOLDOWN = 2.f;

    int Type = 0;
    float Cooldown = DEFAULT_COOLDOWN;

    // A map that has entries but lacks one of these reads 0 for it, not the new record's value.
    static constexpr std::tuple OWN_FIELDS{
        RecordField{TAG_TYPE, &CharacterSkillData::Type, FieldRule::Zero},
        RecordField{TAG_COOLDOWN, &CharacterSkillData::Cooldown, FieldRule::Zero},
    };
    static constexpr auto FIELDS = std::tuple_cat(DataObject::FIELDS, OWN_FIELDS);

    using ISerializableObject<CharacterSkillData>::Deserialize;
    using ISerializableObject<CharacterSkillData>::Serialize;
    bool Validate(const std::string& /*key*/) const override { return ValidateDataObject(); }
    // Never none: no map, or an empty one, gives a new record; otherwise the common fields come
    // from the map under the tag, or the map itself, and the kind and cooldown from the map.
    std::shared_ptr<CharacterSkillData> Deserialize(
        const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
