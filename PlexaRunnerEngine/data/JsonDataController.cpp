#include "PlexaRunnerEngine/data/JsonDataController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::JsonDataController, "PlexaRunnerEngine.JsonDataController") {
    type.Field("DataAssetPath", &PlexaRunnerEngine::JsonDataController::DataAssetPath);
    type.Field("DataExtension", &PlexaRunnerEngine::JsonDataController::DataExtension);
}

namespace PlexaRunnerEngine {

void JsonDataController::Init(bool forceLoad) {
    if (DataAssetPath.empty()) DataAssetPath = GetDefaultDataAssetPath();
    DataController::Init(forceLoad);
}

void JsonDataController::LoadData(const std::string& path, const std::string& extension) {
    SetData(ReadFile(path.empty() ? DataAssetPath : path,
                     extension.empty() ? DataExtension : extension));
}

void JsonDataController::SaveData(const std::string& assetPath, const std::string& fileExtension) {
    if (!Data() || Data()->empty()) return;
    WriteFile(*Data(), assetPath.empty() ? DataAssetPath : assetPath,
              fileExtension.empty() ? DataExtension : fileExtension);
}

// A text asset is found by its path alone, whatever its extension.
std::optional<std::string> JsonDataController::ReadFile(const std::string& dataAssetPath,
                                                        const std::string& /*fileExtension*/) {
    return ReadTextAsset(dataAssetPath);
}

// Packaged data is rebuilt by the authoring tools, never by the running game: a new text
// stays in memory until the next forced load reads the package again.
void JsonDataController::WriteFile(const std::string& /*dataToWrite*/,
                                   const std::string& /*dataAssetPath*/,
                                   const std::string& /*fileExtension*/) {}

}  // namespace PlexaRunnerEngine
