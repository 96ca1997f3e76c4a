/*
 * Reads the player record, then checks the raw map again for balances that did not read, because
 * the finished record shows only 0 for them.
 */
#include "PlexaRunnerEngine/data/PlayerData.h"

#include "PlexaRunnerEngine/data/JsonUtils.h"
#include "platform/log/Log.h"

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerData> PlayerData::Deserialize(const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    std::shared_ptr<PlayerData> record = ReadRecord(map);
    // The map is dereferenced only once a record exists, as a null map gives none.
    if (record) WarnOfUnreadableBalances(*map);
    return record;
}

// The player's wallet is what a silent 0 would cost most, so it is heard even without debugging.
void PlayerData::WarnOfUnreadableBalances(const nlohmann::json& map) {
    for (std::string_view key : {std::string_view("s_coins"), std::string_view("h_coins")}) {
        const nlohmann::json* value = JsonUtils::FindValue(key, map);
        // A missing key is passed over in silence. Text such as "250" passes too, but "abc" or an
        // unquoted 250 brings the warning.
        if (!value || (value->is_string() && JsonUtils::ParseDouble(value->get<std::string>())))
            continue;
        platform::Log::Warning("[PlayerData] The stored \"" + std::string(key) +
                               "\" does not read as a number: " + value->dump() +
                               "; the balance reads 0");
    }
}

}  // namespace PlexaRunnerEngine
