#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordDictionary.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "PlexaRunnerEngine/track/LevelData.h"

namespace PlexaRunnerEngine {

// The level catalogue by id, in reading order.
class LevelListData : public ISerializableObject<LevelListData> {
  public:
    static constexpr std::string_view JSON_SECTION_TAG = "levels";
    static constexpr std::string_view TAG_THIS = "levels";

    RecordDictionary<LevelData> Levels;

    // What reads each level.
    virtual const LevelData& LevelReader() const;

    static constexpr std::tuple FIELDS{
        RecordField{TAG_THIS, &LevelListData::Levels, FieldRule::NewValue,
                    &LevelListData::LevelReader},
    };

    using ISerializableObject<LevelListData>::Deserialize;
    using ISerializableObject<LevelListData>::Serialize;
    // The stored form only: "levels" holding an object whose "levels" is a non-empty array.
    std::shared_ptr<LevelListData> Deserialize(const nlohmann::json& objectDict) const override;

    virtual std::shared_ptr<LevelListData> CreateLevelListDataInstance() const;
};

}  // namespace PlexaRunnerEngine
