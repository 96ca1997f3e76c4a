#include "PlexaRunnerEngine/data/PlayerData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerData> PlayerData::Deserialize(const nlohmann::json& objectDict) const {
    const nlohmann::json* found = JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    if (!found) return nullptr;
    const nlohmann::json& map = *found;
    auto text = [&map](std::string_view key) {
        return JsonUtils::DeserializeStringParam(key, map, std::string()).value_or("");
    };
    auto player = std::make_shared<PlayerData>();
    player->Id = text(TAG_ID);
    player->Name = text(TAG_NAME);
    player->ShortName = text(TAG_SHORTNAME);
    player->SoftCoins = JsonUtils::DeserializeFloatParam(TAG_SOFTCOINS, map, 0.f);
    player->HardCoins = JsonUtils::DeserializeFloatParam(TAG_HARDCOINS, map, 0.f);
    player->Lives = JsonUtils::DeserializeFloatParam(TAG_LIVES, map, 0.f);
    player->Team = JsonUtils::DeserializeStringListParam(TAG_TEAM, map, std::nullopt);
    player->Characters = JsonUtils::DeserializeListParam(TAG_CHARACTERS, map,
                                                         PlayerCharacterLevelData(), std::nullopt);
    player->Achievements = JsonUtils::DeserializeListParam(TAG_ACHIEVEMENTS, map,
                                                           PlayerAchievementData(), std::nullopt);
    player->Inventory = JsonUtils::DeserializeListParam(TAG_INVENTORY, map,
                                                        PlayerCollectibleItemData(), std::nullopt);
    player->Boosters =
        JsonUtils::DeserializeListParam(TAG_BOOSTERS, map, PlayerBoosterData(), std::nullopt);
    player->Levels =
        JsonUtils::DeserializeListParam(TAG_LEVELS, map, PlayerLevelData(), std::nullopt);
    return player;
}

std::string PlayerData::Serialize(const PlayerData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::CloseRecord(SerializePlayerFields(*objectToSerialize));
}

std::string PlayerData::SerializePlayerFields(const PlayerData& record) const {
    return JsonUtils::SerializeStringParam(TAG_ID, record.Id, true) +
           JsonUtils::SerializeStringParam(TAG_NAME, record.Name, true) +
           JsonUtils::SerializeStringParam(TAG_SHORTNAME, record.ShortName, true) +
           JsonUtils::SerializeFloatParam(TAG_SOFTCOINS, record.SoftCoins, true) +
           JsonUtils::SerializeFloatParam(TAG_HARDCOINS, record.HardCoins, true) +
           JsonUtils::SerializeFloatParam(TAG_LIVES, record.Lives, true) +
           JsonUtils::SerializeStringListParam(TAG_TEAM, record.Team, true) +
           JsonUtils::SerializeListParam(TAG_CHARACTERS, record.Characters, true) +
           JsonUtils::SerializeListParam(TAG_ACHIEVEMENTS, record.Achievements, true) +
           JsonUtils::SerializeListParam(TAG_INVENTORY, record.Inventory, true) +
           JsonUtils::SerializeListParam(TAG_BOOSTERS, record.Boosters, true) +
           JsonUtils::SerializeListParam(TAG_LEVELS, record.Levels, true);
}

void PlayerData::CopyPlayerFields(const PlayerData& source) {
    Id = source.Id;
    Name = source.Name;
    ShortName = source.ShortName;
    SoftCoins = source.SoftCoins;
    HardCoins = source.HardCoins;
    Lives = source.Lives;
    Team = source.Team;
    Characters = source.Characters;
    Achievements = source.Achievements;
    Inventory = source.Inventory;
    Boosters = source.Boosters;
    Levels = source.Levels;
}

}  // namespace PlexaRunnerEngine
