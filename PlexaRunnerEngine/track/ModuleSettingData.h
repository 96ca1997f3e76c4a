#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableObject.h"

namespace PlexaRunnerEngine {

// What a track module is: its speed, level and difficulty ranges, lane counts, length and
// environments. -1 marks a bound, a lane count or the length as not set; a key missing from
// stored data reads 0, so stored data writes -1 explicitly.
class ModuleSettingData : public ISerializableObject<ModuleSettingData> {
  public:
    static constexpr std::string_view TAG_THIS = "module_setting";
    static constexpr std::string_view TAG_MAX_VELOCITY = "max_vel";
    static constexpr std::string_view TAG_MIN_VELOCITY = "min_vel";
    static constexpr std::string_view TAG_MAX_LEVEL = "max_lvl";
    static constexpr std::string_view TAG_MIN_LEVEL = "min_lvl";
    static constexpr std::string_view TAG_MAX_DIFFICULTY = "max_dif";
    static constexpr std::string_view TAG_MIN_DIFFICULTY = "min_dif";
    static constexpr std::string_view TAG_INITIAL_LANE_COUNT = "lane_init";
    static constexpr std::string_view TAG_FINAL_LANE_COUNT = "lane_final";
    static constexpr std::string_view TAG_MODULE_LENGTH = "mod_length";
    static constexpr std::string_view TAG_IS_TRANSITION = "is_transition";
    static constexpr std::string_view TAG_IS_RESPAWN_MODULE = "respawn";
    static constexpr std::string_view TAG_FIXED_RESPAWN_MODULES = "respawn_modules";
    static constexpr std::string_view TAG_ENVIRONMENTS = "envs";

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

    using ISerializableObject<ModuleSettingData>::Deserialize;
    using ISerializableObject<ModuleSettingData>::Serialize;
    std::shared_ptr<ModuleSettingData> Deserialize(const nlohmann::json& objectDict) const override;
    std::string Serialize(const ModuleSettingData* objectToSerialize) const override;
    // Logs each problem; `key` is the module id.
    bool Validate(const std::string& key) const override;

    // Whether a module whose setting is `setting` suits the filter whose setting this is.
    virtual bool MatchWith(const ModuleSettingData* setting) const;
};

}  // namespace PlexaRunnerEngine
