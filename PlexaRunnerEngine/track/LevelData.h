#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "PlexaRunnerEngine/track/LevelSettingData.h"

namespace PlexaRunnerEngine {

// A level: id ("LVL_" and its number), chapter, zone and setting.
class LevelData : public ISerializableObject<LevelData> {
  public:
    static constexpr std::string_view TAG_THIS = "level";

    std::string Id;
    int Chapter = 0;
    int Zone = 0;
    // None when read without "lvl_setting".
    std::shared_ptr<LevelSettingData> Setting = std::make_shared<LevelSettingData>();

    // What reads a level's setting.
    virtual const LevelSettingData& SettingReader() const;

    static constexpr std::tuple FIELDS{
        RecordField{"id", &LevelData::Id},
        RecordField{"ch", &LevelData::Chapter},
        RecordField{"z", &LevelData::Zone},
        RecordField{"lvl_setting", &LevelData::Setting, FieldRule::Zero, &LevelData::SettingReader},
    };

    using ISerializableObject<LevelData>::Deserialize;
    using ISerializableObject<LevelData>::Serialize;
    // Always a plain LevelData; the reader decides the class of its setting.
    std::shared_ptr<LevelData> Deserialize(const nlohmann::json& objectDict) const override;
    bool Validate(const std::string& key) const override;

    virtual std::shared_ptr<LevelData> CreateDeserializeInstance() const;
};

}  // namespace PlexaRunnerEngine
