#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// What a track module is: its speed, level and difficulty ranges, lane counts, length and
// environments. -1 marks a bound, a lane count or the length as not set; a key missing from
// stored data reads 0, so stored data writes -1 explicitly.
class ModuleSettingData : public ISerializableObject<ModuleSettingData> {
  public:
    static constexpr std::string_view TAG_THIS = "module_setting";

    float MaxVelocity = -1.f;
    float MinVelocity = -1.f;
    int MaxLevel = -1;
    int MinLevel = -1;
    int MaxDifficulty = -1;
    int MinDifficulty = -1;
    int InitialLaneCount = -1;
    int FinalLaneCount = -1;
    float ModuleLength = 0.f;
    bool IsTransition = false;
    bool IsRespawnModule = false;
    // Respawn modules to place when the hero continues on this module; none when not stored.
    std::optional<std::vector<std::string>> FixedRespawnModules = std::vector<std::string>{};
    std::optional<std::vector<std::string>> Environments = std::vector<std::string>{};

    static constexpr std::tuple FIELDS{
        RecordField{"max_vel", &ModuleSettingData::MaxVelocity, FieldRule::Zero},
        RecordField{"min_vel", &ModuleSettingData::MinVelocity, FieldRule::Zero},
        RecordField{"max_lvl", &ModuleSettingData::MaxLevel, FieldRule::Zero},
        RecordField{"min_lvl", &ModuleSettingData::MinLevel, FieldRule::Zero},
        RecordField{"max_dif", &ModuleSettingData::MaxDifficulty, FieldRule::Zero},
        RecordField{"min_dif", &ModuleSettingData::MinDifficulty, FieldRule::Zero},
        RecordField{"lane_init", &ModuleSettingData::InitialLaneCount, FieldRule::Zero},
        RecordField{"lane_final", &ModuleSettingData::FinalLaneCount, FieldRule::Zero},
        RecordField{"mod_length", &ModuleSettingData::ModuleLength, FieldRule::Zero},
        RecordField{"is_transition", &ModuleSettingData::IsTransition, FieldRule::Zero},
        RecordField{"respawn", &ModuleSettingData::IsRespawnModule, FieldRule::Zero},
        RecordField{"respawn_modules", &ModuleSettingData::FixedRespawnModules, FieldRule::Zero},
        RecordField{"envs", &ModuleSettingData::Environments, FieldRule::Zero},
    };

    using ISerializableObject<ModuleSettingData>::Deserialize;
    using ISerializableObject<ModuleSettingData>::Serialize;
    std::shared_ptr<ModuleSettingData> Deserialize(const nlohmann::json& objectDict) const override;
    // Logs each problem; `key` is the module id.
    bool Validate(const std::string& key) const override;

    // Whether a module whose setting is `setting` suits the filter whose setting this is.
    virtual bool MatchWith(const ModuleSettingData* setting) const;
};

}  // namespace PlexaRunnerEngine
