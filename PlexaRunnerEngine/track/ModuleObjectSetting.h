#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/track/EnvironmentData.h"

namespace PlexaRunnerEngine {

// The description of a track object: kind, environment, size class and the speed, level and
// difficulty windows it is meant for. -1 means "not set" in every numeric field.
class ModuleObjectSetting : public ISerializableObject<ModuleObjectSetting> {
  public:
    static constexpr std::string_view TAG_THIS = "mod_obj_setting";
    static constexpr std::string_view TAG_TYPE = "type";
    static constexpr std::string_view TAG_ENVIRONMENT = "env";
    static constexpr std::string_view TAG_MIN_HEIGHT = "min_height";
    static constexpr std::string_view TAG_MIN_WIDTH = "min_width";
    static constexpr std::string_view TAG_MIN_LENGTH = "min_length";
    static constexpr std::string_view TAG_MIN_VELOCITY = "min_vel";
    static constexpr std::string_view TAG_MAX_VELOCITY = "max_vel";
    static constexpr std::string_view TAG_MIN_LEVEL = "min_lvl";
    static constexpr std::string_view TAG_MAX_LEVEL = "max_lvl";
    static constexpr std::string_view TAG_MIN_DIFFICULTY = "min_dif";
    static constexpr std::string_view TAG_MAX_DIFFICULTY = "max_dif";
    static constexpr std::string_view TAG_WALL_RUN = "wall_run";
    static constexpr std::string_view TAG_WALL_RUN_HEIGHT = "wall_run_height";
    static constexpr std::string_view TAG_BLOCKING = "blocking";
    static constexpr float DEFAULT_WALL_RUN_HEIGHT = 3.f;

    // A ModuleObjectType value.
    int ObjectType = -1;
    // None: matches every environment; an empty id matches no requested one.
    std::shared_ptr<EnvironmentData> Environment = std::make_shared<EnvironmentData>();
    int MinHeight = -1;
    int MinWidth = -1;
    int MinLength = -1;
    float MinVelocity = -1.f;
    float MaxVelocity = -1.f;
    int MinLevel = -1;
    int MaxLevel = -1;
    int MinDifficulty = -1;
    int MaxDifficulty = -1;
    bool IsWallRunEnabled = false;
    float WallRunHeigth = DEFAULT_WALL_RUN_HEIGHT;
    bool IsBlockingModuleObject = false;

    using ISerializableObject<ModuleObjectSetting>::Deserialize;
    using ISerializableObject<ModuleObjectSetting>::Serialize;
    // A missing key keeps its default; a value that is not quoted text, or does not parse,
    // reads 0 (false; 3 for the wall-run height).
    std::shared_ptr<ModuleObjectSetting> Deserialize(
        const nlohmann::json& objectDict) const override;
    std::string Serialize(const ModuleObjectSetting* objectToSerialize) const override;
    bool Validate(const std::string& key) const override;

    // Whether a catalogue entry described by `setting` suits this requested description.
    bool MatchWith(const ModuleObjectSetting* setting) const;
};

}  // namespace PlexaRunnerEngine
