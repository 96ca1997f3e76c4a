#include "PlexaRunnerEngine/data/DataController.h"

#include <map>
#include <utility>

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
namespace {

// Nesting of ReadInOneSweep, and whether a read inside it asked for a sweep.
int batchDepth = 0;
bool sweepAsked = false;

// The last text checked for each kind with its verdict: every scene load reads the same packaged
// texts again, and the check would be their only full parse.
bool IsJsonObject(int kind, const std::string& text) {
    static std::map<int, std::pair<std::string, bool>> checked;
    auto it = checked.find(kind);
    if (it == checked.end() || it->second.first != text)
        it = checked.insert_or_assign(kind, std::pair{text, JsonUtils::Parse(text).is_object()})
                 .first;
    return it->second.second;
}

}  // namespace

void DataController::Init(bool forceLoad) {
    if (IsInitialized && !forceLoad) return;
    IsInitialized = true;
    LoadData({}, {});
    ReportUnreadableData();
}

// Every reader falls back to its defaults on such a text, so this line is the only trace that
// a data set is broken.
void DataController::ReportUnreadableData() const {
    if (!data_ || IsJsonObject(ControllerType, *data_)) return;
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
    if (batchDepth > 0)
        sweepAsked = true;
    else
        platform::Resources::UnloadUnusedAssets();
    return text;
}

// A text read loads no asset, so one sweep after the batch leaves what one after each would.
void DataController::ReadInOneSweep(const std::function<void()>& reads) {
    ++batchDepth;
    reads();
    if (--batchDepth > 0 || !sweepAsked) return;
    sweepAsked = false;
    platform::Resources::UnloadUnusedAssets();
}

}  // namespace PlexaRunnerEngine
