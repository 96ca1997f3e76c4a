#include "PlexaRunnerEngine/data/GameSettings.h"

namespace PlexaRunnerEngine {

std::shared_ptr<GameSettings> GameSettings::Deserialize(const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    if (!map) return nullptr;
    auto settings = std::make_shared<GameSettings>();
    settings->MusicEnabled = JsonUtils::DeserializeBoolParam(TAG_MUSIC, *map, false);
    settings->SoundEnabled = JsonUtils::DeserializeBoolParam(TAG_SOUND, *map, false);
    settings->NotificationsEnabled =
        JsonUtils::DeserializeBoolParam(TAG_NOTIFICATIONS, *map, false);
    settings->ChildMode = JsonUtils::DeserializeBoolParam(TAG_CHILD_MODE, *map, false);
    return settings;
}

std::string GameSettings::Serialize(const GameSettings* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeBoolParam(TAG_MUSIC, objectToSerialize->MusicEnabled, true) +
        JsonUtils::SerializeBoolParam(TAG_SOUND, objectToSerialize->SoundEnabled, true) +
        JsonUtils::SerializeBoolParam(TAG_NOTIFICATIONS, objectToSerialize->NotificationsEnabled,
                                      true) +
        JsonUtils::SerializeBoolParam(TAG_CHILD_MODE, objectToSerialize->ChildMode, true));
}

}  // namespace PlexaRunnerEngine
