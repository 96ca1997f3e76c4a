#include "PlexaRunnerEngine/data/JsonDataController.h"

#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

PLATFORM_REGISTER(PlexaRunnerEngine::JsonDataController, "PlexaRunnerEngine.JsonDataController") {
    type.Field("DataAssetPath", &PlexaRunnerEngine::JsonDataController::DataAssetPath);
    type.Field("DataExtension", &PlexaRunnerEngine::JsonDataController::DataExtension);
}

namespace PlexaRunnerEngine {

void JsonDataController::Init(bool forceLoad) {
    if (DataAssetPath.empty()) DataAssetPath = GetDefaultDataAssetPath();
    DataController::Init(forceLoad);
}

// A packaged data set that is not there leaves its readers on their defaults; this line is the
// trace of it.
void JsonDataController::LoadData(const std::string& path, const std::string& extension) {
    const std::string& assetPath = path.empty() ? DataAssetPath : path;
    SetData(ReadFile(assetPath, extension.empty() ? DataExtension : extension));
    if (!Data()) platform::Log::Warning("[JsonDataController] No data asset at " + assetPath);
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
