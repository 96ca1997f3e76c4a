#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// The player's switches, data kind 0, stored as {"game_settings":{...}}. A switch missing from
// a stored map reads as off, though a new record has them all on.
class GameSettings : public ISerializableObject<GameSettings> {
  public:
    static constexpr std::string_view JSON_SECTION_TAG = "game_settings";
    static constexpr std::string_view TAG_THIS = "game_settings";

    bool MusicEnabled = true;
    bool SoundEnabled = true;
    bool NotificationsEnabled = true;
    bool ChildMode = true;

    static constexpr RecordField FIELD_MUSIC{"msc", &GameSettings::MusicEnabled, FieldRule::Zero};
    static constexpr RecordField FIELD_SOUND{"snd", &GameSettings::SoundEnabled, FieldRule::Zero};
    static constexpr RecordField FIELD_NOTIFICATIONS{"ntf", &GameSettings::NotificationsEnabled,
                                                     FieldRule::Zero};
    static constexpr RecordField FIELD_CHILD_MODE{"chm", &GameSettings::ChildMode, FieldRule::Zero};
    static constexpr std::tuple FIELDS{FIELD_MUSIC, FIELD_SOUND, FIELD_NOTIFICATIONS,
                                       FIELD_CHILD_MODE};

    using ISerializableObject<GameSettings>::Deserialize;
    using ISerializableObject<GameSettings>::Serialize;
    // No record for no map, an empty one, or a tag that holds no map or an empty one.
    std::shared_ptr<GameSettings> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
