/*
 * Reads a settings section from JSON text into plain fields and writes it back under the same
 * tags. The nested third-party record parses and writes its own piece of text. Parsing is not a
 * merge: the fallback passed for each key is a fixed value, not the field's present one.
 */
#include "game/flow/AppConfigData.h"

#include "PlexaRunnerEngine/data/JsonUtils.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

void AppConfigData::ParseJson(const std::string& jsonNode) {
    const nlohmann::json node = JsonUtils::Parse(jsonNode);
    if (!node.is_object()) return;
    achievementsEnabled = JsonUtils::DeserializeBoolParam(TAG_ACHIEVEMENTS_ENABLED, node, false);
    eventsEnabled = JsonUtils::DeserializeBoolParam(TAG_EVENTS_ENABLED, node, false);
    dailyChallenge = JsonUtils::DeserializeBoolParam(TAG_DAILY_CHALLENGE, node, false);
    dailyReward = JsonUtils::DeserializeBoolParam(TAG_DAILY_REWARD, node, false);
    intros = JsonUtils::DeserializeBoolParam(TAG_INTROS, node, false);
    topLevel = JsonUtils::DeserializeStringParam(TAG_TOP_LEVEL, node, "");
    // A new record replaces the old one even when the section is missing, so earlier third-party
    // values do not linger; whoever still holds the old pointer keeps the old record.
    thirdParty = std::make_shared<ThirdPartyConfigData>();
    // The nested parser takes text, so the subtree is turned back into a string first.
    if (const nlohmann::json* section = JsonUtils::FindValue(TAG_THIRD_PARTY, node))
        thirdParty->ParseJson(section->dump());
}

std::string AppConfigData::ToJson() const {
    // An absent top level is written as empty text, so the output does not tell absent from empty.
    std::string fields =
        JsonUtils::SerializeBoolParam(TAG_ACHIEVEMENTS_ENABLED, achievementsEnabled, true) +
        JsonUtils::SerializeBoolParam(TAG_EVENTS_ENABLED, eventsEnabled, true) +
        JsonUtils::SerializeBoolParam(TAG_DAILY_CHALLENGE, dailyChallenge, true) +
        JsonUtils::SerializeBoolParam(TAG_DAILY_REWARD, dailyReward, true) +
        JsonUtils::SerializeBoolParam(TAG_INTROS, intros, true) +
        JsonUtils::SerializeStringParam(TAG_TOP_LEVEL, topLevel.value_or(""), true);
    if (thirdParty) {
        JsonUtils::AppendQuoted(fields, TAG_THIRD_PARTY);
        fields += ':' + thirdParty->ToJson();
    }
    return JsonUtils::CloseRecord(fields);
}

}  // namespace Vorta
