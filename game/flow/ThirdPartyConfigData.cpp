/*
 * Converts three on/off switches to and from a JSON text, using the same key constants in both
 * directions so that a written record can be read back.
 */
#include "game/flow/ThirdPartyConfigData.h"

#include "PlexaRunnerEngine/data/JsonUtils.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

void ThirdPartyConfigData::ParseJson(const std::string& jsonNode) {
    const nlohmann::json node = JsonUtils::Parse(jsonNode);
    if (!node.is_object()) return;
    upsightEnabled = JsonUtils::DeserializeBoolParam(TAG_UPSIGHT_ENABLED, node, false);
    adobeMEnabled = JsonUtils::DeserializeBoolParam(TAG_ADOBE_MARKETING_ENABLED, node, false);
    comscoreEnabled = JsonUtils::DeserializeBoolParam(TAG_COMSCORE_ENABLED, node, false);
}

std::string ThirdPartyConfigData::ToJson() const {
    // The last argument is true for a field that another one follows and false for the final
    // field; a switch added at the end has to take over that false.
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeBoolParam(TAG_UPSIGHT_ENABLED, upsightEnabled, true) +
        JsonUtils::SerializeBoolParam(TAG_ADOBE_MARKETING_ENABLED, adobeMEnabled, true) +
        JsonUtils::SerializeBoolParam(TAG_COMSCORE_ENABLED, comscoreEnabled, false));
}

}  // namespace Vorta
