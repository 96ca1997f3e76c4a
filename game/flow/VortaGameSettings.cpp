#include "game/flow/VortaGameSettings.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

std::shared_ptr<PlexaRunnerEngine::GameSettings> VortaGameSettings::Deserialize(
    const nlohmann::json& objectDict) const {
    auto settings = std::make_shared<VortaGameSettings>();
    if (auto base = GameSettings::Deserialize(objectDict)) {
        settings->MusicEnabled = base->MusicEnabled;
        settings->SoundEnabled = base->SoundEnabled;
        settings->NotificationsEnabled = base->NotificationsEnabled;
        settings->ChildMode = base->ChildMode;
    }
    settings->OriginalVersion =
        JsonUtils::DeserializeBoolParam(TAG_ORIGINAL_VERSION, objectDict, true);
    settings->ParentalControl =
        JsonUtils::DeserializeBoolParam(TAG_PARENTAL_CONTROL, objectDict, true);
    settings->CurrentLanguage = JsonUtils::DeserializeIntParam(TAG_LANGUAGE, objectDict, 0);
    return settings;
}

std::string VortaGameSettings::Serialize(
    const PlexaRunnerEngine::GameSettings* objectToSerialize) const {
    const auto* settings = dynamic_cast<const VortaGameSettings*>(objectToSerialize);
    if (!settings) return GameSettings::Serialize(objectToSerialize);
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeBoolParam(TAG_CHILD_MODE, settings->ChildMode, true) +
        JsonUtils::SerializeBoolParam(TAG_MUSIC, settings->MusicEnabled, true) +
        JsonUtils::SerializeBoolParam(TAG_NOTIFICATIONS, settings->NotificationsEnabled, true) +
        JsonUtils::SerializeBoolParam(TAG_SOUND, settings->SoundEnabled, true) +
        JsonUtils::SerializeBoolParam(TAG_ORIGINAL_VERSION, settings->OriginalVersion, true) +
        JsonUtils::SerializeBoolParam(TAG_PARENTAL_CONTROL, settings->ParentalControl, true) +
        JsonUtils::SerializeIntParam(TAG_LANGUAGE, settings->CurrentLanguage, true));
}

}  // namespace Vorta
