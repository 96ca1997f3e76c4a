/*
 * Reads the build section, compares its version with a built-in one and renders it in two forms.
 * ToJson writes the tagged record, while ToString gives a readable line. In both, an absent text
 * comes out empty.
 */
#include "game/flow/CurrentBuildConfigData.h"

#include "PlexaRunnerEngine/data/JsonUtils.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

void CurrentBuildConfigData::ParseJson(const std::string& jsonNode) {
    const nlohmann::json node = JsonUtils::Parse(jsonNode);
    if (!node.is_object()) return;
    version = JsonUtils::DeserializeStringParam(TAG_VERSION, node, "");
    forceUpdate = JsonUtils::DeserializeBoolParam(TAG_FORCEUPDATE, node, false);
    updateMessage = JsonUtils::DeserializeStringParam(TAG_UPDATEMESSAGE, node, "");
    updateDownloadLink = JsonUtils::DeserializeStringParam(TAG_UPDATEDOWNLOADLINK, node, "");
}

bool CurrentBuildConfigData::IsLastestBuild() const {
    // The comparison goes character by character, so it orders versions only while matching parts
    // have the same number of digits. Against "2.0.0", a version of "1.9.0" or an absent one gives
    // true, and "2.0.1" gives false.
    return !version || !(LASTEST_BUILD < *version);
}

std::string CurrentBuildConfigData::ToJson() const {
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeStringParam(TAG_VERSION, version.value_or(""), true) +
        JsonUtils::SerializeBoolParam(TAG_FORCEUPDATE, forceUpdate, true) +
        JsonUtils::SerializeStringParam(TAG_UPDATEMESSAGE, updateMessage.value_or(""), true) +
        JsonUtils::SerializeStringParam(TAG_UPDATEDOWNLOADLINK, updateDownloadLink.value_or(""),
                                        true));
}

std::string CurrentBuildConfigData::ToString() const {
    return "version: " + version.value_or("") +
           ", force update: " + (forceUpdate ? "True" : "False") +
           ", message: " + updateMessage.value_or("") +
           ", link: " + updateDownloadLink.value_or("");
}

}  // namespace Vorta
