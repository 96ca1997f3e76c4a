/*
 * Keeps the text of a data set in one preference. Init settles the key, LoadData moves stored text
 * into the data, and SaveData writes the text and then runs Init again with a forced load. Both go
 * through the virtual ReadPref and WritePref, so a subclass can change the storage alone.
 */
#include "PlexaRunnerEngine/data/PlayerPrefDataController.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/data/DataPrefs.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PlayerPrefDataController,
                  "PlexaRunnerEngine.PlayerPrefDataController") {
    type.Field("PlayerPrefName", &PlexaRunnerEngine::PlayerPrefDataController::PlayerPrefName);
    type.Field("DefaultPrefValue", &PlexaRunnerEngine::PlayerPrefDataController::DefaultPrefValue);
}

namespace PlexaRunnerEngine {

void PlayerPrefDataController::Init(bool forceLoad) {
    // A key that is already set wins over the default. It is settled before the base Init because
    // LoadData and SaveData use it.
    if (PlayerPrefName.empty()) PlayerPrefName = GetDefaultPlayerPrefName();
    DataController::Init(forceLoad);
}

// Nothing stored leaves the text as it was.
void PlayerPrefDataController::LoadData(const std::string& /*path*/,
                                        const std::string& /*extension*/) {
    std::optional<std::string> text = ReadPref(PlayerPrefName, DefaultPrefValue);
    Debug::Log("[PlayerPrefDataController] Reading pref: " + PlayerPrefName + " ---> " +
               text.value_or(""));
    // Empty stored text counts as nothing stored, so it cannot wipe the current text.
    if (text && !text->empty()) SetData(std::move(text));
}

void PlayerPrefDataController::SaveData(const std::string& /*assetPath*/,
                                        const std::string& /*fileExtension*/) {
    // With no text or empty text nothing is written and the stored value stays, but Init still
    // runs.
    if (Data() && !Data()->empty()) WritePref(PlayerPrefName, *Data());
    Init(true);
}

// The stored text or none; the default is never returned.
std::optional<std::string> PlayerPrefDataController::ReadPref(
    const std::string& prefName, const std::string& /*defaultPrefValue*/) {
    return DataPrefs::Read(prefName, "PlayerPrefDataController");
}

void PlayerPrefDataController::WritePref(const std::string& prefName,
                                         const std::string& prefValue) {
    DataPrefs::Write(prefName, prefValue);
}

}  // namespace PlexaRunnerEngine
