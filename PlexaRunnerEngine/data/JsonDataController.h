#pragma once

#include <optional>
#include <string>

#include "PlexaRunnerEngine/data/DataController.h"

namespace PlexaRunnerEngine {

// A data set packaged as a text resource, read-only while the game runs.
class JsonDataController : public DataController {
    PLATFORM_TYPE(JsonDataController, DataController)

  public:
    // Resource path without extension; the kind's default when left empty.
    std::string DataAssetPath;
    std::string DataExtension = ".json";

    void Init(bool forceLoad) override;
    void LoadData(const std::string& path, const std::string& extension) override;
    void SaveData(const std::string& assetPath, const std::string& fileExtension) override;
    virtual std::optional<std::string> ReadFile(const std::string& dataAssetPath,
                                                const std::string& fileExtension);
    virtual void WriteFile(const std::string& dataToWrite, const std::string& dataAssetPath,
                           const std::string& fileExtension);
};

}  // namespace PlexaRunnerEngine
