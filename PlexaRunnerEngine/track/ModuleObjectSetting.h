#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "PlexaRunnerEngine/track/EnvironmentData.h"

namespace PlexaRunnerEngine {

// The description of a track object: kind, environment, size class and the speed, level and
// difficulty windows it is meant for. -1 means "not set" in every numeric field.
class ModuleObjectSetting : public ISerializableObject<ModuleObjectSetting> {
  public:
    static constexpr std::string_view TAG_THIS = "mod_obj_setting";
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

    static constexpr std::tuple FIELDS{
        RecordField{"env", &ModuleObjectSetting::Environment},
        RecordField{"type", &ModuleObjectSetting::ObjectType, FieldRule::ZeroWhenBad},
        RecordField{"max_vel", &ModuleObjectSetting::MaxVelocity, FieldRule::ZeroWhenBad},
        RecordField{"min_vel", &ModuleObjectSetting::MinVelocity, FieldRule::ZeroWhenBad},
        RecordField{"max_lvl", &ModuleObjectSetting::MaxLevel, FieldRule::ZeroWhenBad},
        RecordField{"min_lvl", &ModuleObjectSetting::MinLevel, FieldRule::ZeroWhenBad},
        RecordField{"max_dif", &ModuleObjectSetting::MaxDifficulty, FieldRule::ZeroWhenBad},
        RecordField{"min_dif", &ModuleObjectSetting::MinDifficulty, FieldRule::ZeroWhenBad},
        RecordField{"min_height", &ModuleObjectSetting::MinHeight, FieldRule::ZeroWhenBad},
        RecordField{"min_width", &ModuleObjectSetting::MinWidth, FieldRule::ZeroWhenBad},
        RecordField{"min_length", &ModuleObjectSetting::MinLength, FieldRule::ZeroWhenBad},
        RecordField{"wall_run", &ModuleObjectSetting::IsWallRunEnabled, FieldRule::ZeroWhenBad},
        RecordField{"blocking", &ModuleObjectSetting::IsBlockingModuleObject,
                    FieldRule::ZeroWhenBad},
        RecordField{"wall_run_height", &ModuleObjectSetting::WallRunHeigth},
    };

    using ISerializableObject<ModuleObjectSetting>::Deserialize;
    using ISerializableObject<ModuleObjectSetting>::Serialize;
    // A missing key keeps its default; a value that is not quoted text, or does not parse,
    // reads 0 (false; the default for the wall-run height).
    std::shared_ptr<ModuleObjectSetting> Deserialize(
        const nlohmann::json& objectDict) const override;
    bool Validate(const std::string& key) const override;

    // Whether a catalogue entry described by `setting` suits this requested description.
    bool MatchWith(const ModuleObjectSetting* setting) const;
};

}  // namespace PlexaRunnerEngine
