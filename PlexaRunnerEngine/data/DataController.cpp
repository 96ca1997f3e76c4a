#include "PlexaRunnerEngine/data/DataController.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/data/ISerializable.h"
#include "PlexaRunnerEngine/data/JsonUtils.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

PLATFORM_REGISTER(PlexaRunnerEngine::DataController, "PlexaRunnerEngine.DataController") {
    type.Field("ControllerType", &PlexaRunnerEngine::DataController::ControllerType);
}

namespace PlexaRunnerEngine {

void DataController::Init(bool forceLoad) {
    if (IsInitialized && !forceLoad) return;
    IsInitialized = true;
    LoadData({}, {});
    ReportUnreadableData();
}

// Every reader falls back to its defaults on such a text, so this line is the only trace that
// a data set is broken.
void DataController::ReportUnreadableData() const {
    if (!data_ || JsonUtils::Parse(*data_).is_object()) return;
    platform::Log::Warning("[DataController] Data of kind " + std::to_string(ControllerType) +
                           " is not a JSON object");
}

void DataController::SetNewData(const ISerializable* dataToSave) {
    if (!dataToSave) return;
    std::string text = ParseData(dataToSave);
    if (!text.empty()) data_ = std::move(text);
}

std::string DataController::ParseData(const ISerializable* dataToParse) const {
    if (!dataToParse) return "{}";
    std::string text = "{";
    JsonUtils::AppendQuoted(text, GetJsonTag());
    text += ':';
    text += dataToParse->Serialize();
    text += '}';
    return text;
}

std::optional<std::string> DataController::ReadTextAsset(const std::string& assetName) {
    std::optional<std::string> text = platform::Resources::LoadText(assetName);
    Debug::Log("[DataController] Read Text Asset: " + assetName);
    // Text assets are not kept by the loader; what the read leaves unreferenced goes now, at
    // scene start-up, rather than during the run.
    platform::Resources::UnloadUnusedAssets();
    return text;
}

}  // namespace PlexaRunnerEngine
