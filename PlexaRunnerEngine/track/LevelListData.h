#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordDictionary.h"
#include "PlexaRunnerEngine/track/LevelData.h"

namespace PlexaRunnerEngine {

// The level catalogue by id, in reading order.
class LevelListData : public ISerializableObject<LevelListData> {
  public:
    static constexpr std::string_view JSON_SECTION_TAG = "levels";
    static constexpr std::string_view TAG_THIS = "levels";

    RecordDictionary<LevelData> Levels;

    using ISerializableObject<LevelListData>::Deserialize;
    using ISerializableObject<LevelListData>::Serialize;
    // The stored form only: "levels" holding an object whose "levels" is a non-empty array.
    std::shared_ptr<LevelListData> Deserialize(const nlohmann::json& objectDict) const override;
    std::string Serialize(const LevelListData* objectToSerialize) const override;

    virtual std::shared_ptr<LevelListData> CreateLevelListDataInstance() const;
    virtual std::shared_ptr<LevelData> CreateLevelDataInstance() const;
    virtual std::string SerializeLevels(const RecordDictionary<LevelData>& levels,
                                        const LevelListData* record) const;
};

}  // namespace PlexaRunnerEngine
