/*
 * Defines the stored form of a level's setting: its values, the JSON key of each, and the hooks
 * that choose which classes are built on reading. FIELDS ties keys to members, and the reading
 * code in the matching source file builds an instance and fills it from a map.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/LoseConditionData.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "PlexaRunnerEngine/data/WinConditionData.h"
#include "PlexaRunnerEngine/track/ModuleFilterData.h"

namespace PlexaRunnerEngine {

// A level's setting: environment, win and lose conditions, the regions its track is built
// from, recommended characters and music. A list missing from stored data reads as none.
class LevelSettingData : public ISerializableObject<LevelSettingData> {
  public:
    static constexpr std::string_view TAG_THIS = "lvl_setting";

    // Being optional, a list can be none as well as empty; test it before looking inside.
    template <class T>
    using List = std::optional<std::vector<std::shared_ptr<T>>>;

    std::string Environment;
    // A setting built in code starts with present but empty lists, not none. Validate rejects both
    // for conditions and regions.
    List<WinConditionData> WinConditions = std::vector<std::shared_ptr<WinConditionData>>{};
    List<LoseConditionData> LoseConditions = std::vector<std::shared_ptr<LoseConditionData>>{};
    List<ModuleFilterData> Regions = std::vector<std::shared_ptr<ModuleFilterData>>{};
    std::optional<std::vector<std::string>> RecomendedCharacters = std::vector<std::string>{};
    std::string LevelMusicID;

    // What reads each win condition.
    virtual const WinConditionData& WinConditionReader() const;

    // Must stay below the members and WinConditionReader, since its initialiser can only name what
    // is already declared. The keys are the stored format, so renaming one stops existing data
    // from filling that member.
    static constexpr std::tuple FIELDS{
        RecordField{"env", &LevelSettingData::Environment},
        RecordField{"win_conds", &LevelSettingData::WinConditions, FieldRule::Zero,
                    &LevelSettingData::WinConditionReader},
        RecordField{"lose_conds", &LevelSettingData::LoseConditions, FieldRule::Zero},
        RecordField{"regions", &LevelSettingData::Regions, FieldRule::Zero},
        RecordField{"characters", &LevelSettingData::RecomendedCharacters, FieldRule::Zero},
        RecordField{"music", &LevelSettingData::LevelMusicID},
    };

    using ISerializableObject<LevelSettingData>::Deserialize;
    using ISerializableObject<LevelSettingData>::Serialize;
    std::shared_ptr<LevelSettingData> Deserialize(const nlohmann::json& objectDict) const override;
    bool Validate(const std::string& key) const override;

    // Override to have Deserialize fill a derived record.
    virtual std::shared_ptr<LevelSettingData> CreateDeserializeInstance() const;
};

}  // namespace PlexaRunnerEngine
