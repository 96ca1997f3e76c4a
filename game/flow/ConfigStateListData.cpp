/*
 * Turns a JSON array of id and switch records into an ordered list of pairs, and back into text.
 * Insertion goes through SetState, so parsing and a direct call treat a repeated id alike.
 * Subclasses supply the node name used for writing and can draw on the two id queries, which
 * return fresh lists.
 */
#include "game/flow/ConfigStateListData.h"

#include <algorithm>

#include "PlexaRunnerEngine/data/JsonUtils.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

void ConfigStateListData::SetState(const std::string& id, bool enabled) {
    // A linear search over a vector keeps first-seen order: a on, b on, a off ends as a off, b on.
    auto known = std::find_if(state_.begin(), state_.end(),
                              [&id](const auto& entry) { return entry.first == id; });
    if (known == state_.end())
        state_.emplace_back(id, enabled);
    else
        known->second = enabled;
}

void ConfigStateListData::ParseJson(const std::string& jsonNode) {
    const nlohmann::json node = JsonUtils::Parse(jsonNode);
    if (!node.is_array()) return;
    // Cleared only once the text is known to be an array, so unusable text cannot wipe the list,
    // while an empty array does empty it.
    state_.clear();
    for (const auto& element : node) {
        if (!element.is_object()) continue;
        // An id that is not text cannot key the map.
        std::optional<std::string> id = JsonUtils::DeserializeStringParam(TAG_ID, element, "");
        if (!id) continue;
        SetState(*id, JsonUtils::DeserializeBoolParam(TAG_ENABLED, element, false));
    }
}

std::string ConfigStateListData::ToJson() const {
    if (state_.empty()) return "{}";
    std::string elements;
    for (const auto& [id, enabled] : state_) {
        if (!elements.empty()) elements += ',';
        std::string fields;
        JsonUtils::AppendQuoted(fields, TAG_ID);
        fields += ':';
        JsonUtils::AppendQuoted(fields, id);
        fields += ',' + JsonUtils::SerializeBoolParam(TAG_ENABLED, enabled, false);
        elements += JsonUtils::CloseRecord(fields);
    }
    std::string text;
    JsonUtils::AppendQuoted(text, NodeName());
    // The array is wrapped in an object under the node name, whereas ParseJson takes the bare
    // array, so this text has to be unwrapped before it is parsed again.
    return JsonUtils::CloseRecord(text + ":[" + elements + "]");
}

std::vector<std::string> ConfigStateListData::IdsWhere(bool enabled) const {
    std::vector<std::string> ids;
    for (const auto& [id, state] : state_)
        if (state == enabled) ids.push_back(id);
    return ids;
}

std::vector<std::string> ConfigStateListData::AllIds() const {
    std::vector<std::string> ids;
    ids.reserve(state_.size());
    for (const auto& entry : state_) ids.push_back(entry.first);
    return ids;
}

}  // namespace Vorta
