#pragma once

#include <optional>
#include <string>

#include "PlexaRunnerEngine/data/PlayerJsonDataController.h"

namespace PlexaRunnerEngine {

// The player record: kept in a preference, seeded from the packaged text on the first run.
class PlayerDataController : public PlayerJsonDataController {
    PLATFORM_TYPE(PlayerDataController, PlayerJsonDataController)

  public:
    std::string PlayerPrefName;

    void Init(bool forceLoad) override;
    void LoadData(const std::string& path, const std::string& extension) override;
    void SaveData(const std::string& assetPath, const std::string& fileExtension) override;
    // No key of its own: the scene sets one.
    virtual std::string GetDefaultPlayerPrefName() const { return {}; }
    virtual std::optional<std::string> ReadPref(const std::string& prefName,
                                                const std::string& defaultPrefValue);
    virtual void WritePref(const std::string& prefName, const std::string& prefValue);
};

}  // namespace PlexaRunnerEngine
