#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/track/LevelSettingData.h"

namespace PlexaRunnerEngine {

// A level: id ("LVL_" and its number), chapter, zone and setting.
class LevelData : public ISerializableObject<LevelData> {
  public:
    static constexpr std::string_view TAG_THIS = "level";
    static constexpr std::string_view TAG_ID = "id";
    static constexpr std::string_view TAG_CHAPTER = "ch";
    static constexpr std::string_view TAG_ZONE = "z";
    static constexpr std::string_view TAG_LEVEL_SETTING = "lvl_setting";

    std::string Id;
    int Chapter = 0;
    int Zone = 0;
    // None when read without "lvl_setting".
    std::shared_ptr<LevelSettingData> Setting = std::make_shared<LevelSettingData>();

    using ISerializableObject<LevelData>::Deserialize;
    using ISerializableObject<LevelData>::Serialize;
    // Always a plain LevelData; the reader decides the class of its setting.
    std::shared_ptr<LevelData> Deserialize(const nlohmann::json& objectDict) const override;
    std::string Serialize(const LevelData* objectToSerialize) const override;
    bool Validate(const std::string& key) const override;

    virtual std::shared_ptr<LevelData> CreateDeserializeInstance() const;
    virtual std::shared_ptr<LevelSettingData> DeserializeLevelSetting(
        const nlohmann::json& map) const;
    virtual std::string SerializeLevelSetting(const LevelData* record) const;
};

}  // namespace PlexaRunnerEngine
