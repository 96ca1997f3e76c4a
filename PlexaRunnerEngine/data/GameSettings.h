#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/ISerializableObject.h"

namespace PlexaRunnerEngine {

// The player's switches, data kind 0, stored as {"game_settings":{...}}.
class GameSettings : public ISerializableObject<GameSettings> {
  public:
    static constexpr std::string_view JSON_SECTION_TAG = "game_settings";
    static constexpr std::string_view TAG_THIS = "game_settings";
    static constexpr std::string_view TAG_MUSIC = "msc";
    static constexpr std::string_view TAG_SOUND = "snd";
    static constexpr std::string_view TAG_NOTIFICATIONS = "ntf";
    static constexpr std::string_view TAG_CHILD_MODE = "chm";

    bool MusicEnabled = true;
    bool SoundEnabled = true;
    bool NotificationsEnabled = true;
    bool ChildMode = true;

    using ISerializableObject<GameSettings>::Deserialize;
    using ISerializableObject<GameSettings>::Serialize;
    // No record for no map, an empty one, or a tag that holds no map or an empty one; a switch
    // missing from the map reads as off.
    std::shared_ptr<GameSettings> Deserialize(const nlohmann::json& objectDict) const override;
    // Empty text for no record.
    std::string Serialize(const GameSettings* objectToSerialize) const override;
};

}  // namespace PlexaRunnerEngine
