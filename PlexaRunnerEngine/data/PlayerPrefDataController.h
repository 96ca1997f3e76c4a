#pragma once

#include <optional>
#include <string>

#include "PlexaRunnerEngine/data/DataController.h"

namespace PlexaRunnerEngine {

// A data set kept in one preference: written at run time, read back after every save.
class PlayerPrefDataController : public DataController {
    PLATFORM_TYPE(PlayerPrefDataController, DataController)

  public:
    std::string PlayerPrefName;
    std::string DefaultPrefValue;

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
