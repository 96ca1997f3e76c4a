/*
 * Keeps the player's JSON text in a preference and falls back to the packaged seed when there is
 * none. A load tries the preference first; otherwise the base class loads the seed and its text is
 * copied into the preference. A save lets the base class go first, stores the resulting text and
 * initialises again.
 */
#include "PlexaRunnerEngine/data/PlayerDataController.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/data/DataPrefs.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PlayerDataController,
                  "PlexaRunnerEngine.PlayerDataController") {
    type.Field("PlayerPrefName", &PlexaRunnerEngine::PlayerDataController::PlayerPrefName);
}

namespace PlexaRunnerEngine {

void PlayerDataController::Init(bool forceLoad) {
    // The name must be set before the base Init, so that a load started from there has a key to
    // read.
    if (PlayerPrefName.empty()) PlayerPrefName = GetDefaultPlayerPrefName();
    PlayerJsonDataController::Init(forceLoad);
}

// Only a missing or empty preference takes the seed: a stored text that no longer reads stays
// where it is, so the player's progress is never overwritten by a fresh record.
void PlayerDataController::LoadData(const std::string& path, const std::string& extension) {
    std::optional<std::string> text = ReadPref(PlayerPrefName, {});
    if (text && !text->empty()) {
        Debug::Log("[PlayerDataController] Reading pref: " + PlayerPrefName + " ---> " + *text);
        // Moved only after the log line above has used the text.
        SetData(std::move(text));
        return;
    }
    PlayerJsonDataController::LoadData(path, extension);
    Debug::Log("[PlayerDataController] Reading json: " + PlayerPrefName + " ---> " +
               Data().value_or(""));
    // From here on the preference holds the text, so the next load takes the branch above, unless
    // the text is empty.
    if (Data()) WritePref(PlayerPrefName, *Data());
}

void PlayerDataController::SaveData(const std::string& assetPath,
                                    const std::string& fileExtension) {
    PlayerJsonDataController::SaveData(assetPath, fileExtension);
    // Empty or absent text is not written, so what was stored before remains.
    if (Data() && !Data()->empty()) WritePref(PlayerPrefName, *Data());
    // Runs after the write, so a forced reload finds the text just saved.
    Init(true);
}

// The default value is ignored; a caller learns of a missing preference from the result itself.
std::optional<std::string> PlayerDataController::ReadPref(const std::string& prefName,
                                                          const std::string& /*defaultPrefValue*/) {
    return DataPrefs::Read(prefName, "PlayerDataController");
}

void PlayerDataController::WritePref(const std::string& prefName, const std::string& prefValue) {
    DataPrefs::Write(prefName, prefValue);
}

}  // namespace PlexaRunnerEngine
