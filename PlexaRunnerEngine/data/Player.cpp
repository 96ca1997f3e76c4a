/*
 * Converts the player between its component form and its plain record, in both directions. ToData
 * builds a new record from the component; FromData overwrites the component from a record. Simple
 * values are copied one by one, while the five lists of child components go through
 * SerializableUtils, which converts entry by entry. The registration above them lists the same
 * twelve fields by name, so a new field needs adding in all three places.
 */
#include "PlexaRunnerEngine/data/Player.h"

#include "PlexaRunnerEngine/data/SerializableUtils.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::Player, "PlexaRunnerEngine.Player") {
    using PlexaRunnerEngine::Player;
    type.Field("Id", &Player::Id);
    type.Field("Name", &Player::Name);
    type.Field("ShortName", &Player::ShortName);
    type.Field("SoftCoins", &Player::SoftCoins);
    type.Field("HardCoins", &Player::HardCoins);
    type.Field("Lives", &Player::Lives);
    type.Field("Team", &Player::Team);
    type.Field("Characters", &Player::Characters);
    type.Field("Achievements", &Player::Achievements);
    type.Field("Inventory", &Player::Inventory);
    type.Field("Boosters", &Player::Boosters);
    type.Field("Levels", &Player::Levels);
}

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerData> Player::ToData() const {
    auto data = CreateDataInstance();
    data->Id = Id;
    data->Name = Name;
    data->ShortName = ShortName;
    data->SoftCoins = SoftCoins;
    data->HardCoins = HardCoins;
    data->Lives = Lives;
    // The record's team is set even when empty, so a record made here never has a team of none.
    data->Team = Team;
    data->Characters = SerializableUtils::SerializeList<PlayerCharacterLevelData>(Characters);
    data->Achievements = SerializableUtils::SerializeList<PlayerAchievementData>(Achievements);
    data->Inventory = SerializableUtils::SerializeList<PlayerCollectibleItemData>(Inventory);
    data->Boosters = SerializableUtils::SerializeList<PlayerBoosterData>(Boosters);
    data->Levels = SerializableUtils::SerializeList<PlayerLevelData>(Levels);
    return data;
}

namespace {

// Brings one list of child components in line with its records and stores the list that comes
// back. A list of none is passed on as an empty one, so it is still fitted, not skipped.
template <class TComponent, class TData>
void Fit(const PlayerData::List<TData>& records, std::vector<platform::Ref<TComponent>>& components,
         platform::Transform* parent, const std::string& elementName) {
    components = SerializableUtils::DeserializeList(
        records.value_or(std::vector<std::shared_ptr<TData>>{}), components, parent, elementName);
}

}  // namespace

void Player::FromData(const std::shared_ptr<PlayerData>& data) {
    if (!data) return;
    Id = data->Id;
    Name = data->Name;
    ShortName = data->ShortName;
    // The record keeps balances as double and the component as float, hence the cast. A float
    // holds whole numbers exactly up to 16,777,216.
    SoftCoins = static_cast<float>(data->SoftCoins);
    HardCoins = static_cast<float>(data->HardCoins);
    Lives = data->Lives;
    Team = data->Team.value_or(std::vector<std::string>{});
    Fit(data->Characters, Characters, transform(), "Character ");
    Fit(data->Achievements, Achievements, transform(), "Achievement ");
    Fit(data->Inventory, Inventory, transform(), "Inventory ");
    Fit(data->Boosters, Boosters, transform(), "Booster ");
    Fit(data->Levels, Levels, transform(), "Level ");
}

}  // namespace PlexaRunnerEngine
