#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/PlayerAchievementData.h"
#include "PlexaRunnerEngine/data/PlayerBoosterData.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "PlexaRunnerEngine/data/PlayerCollectibleItemData.h"
#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// Everything remembered about the player between launches, data kind 4.
class PlayerData : public ISerializableObject<PlayerData> {
  public:
    static constexpr std::string_view JSON_SECTION_TAG = "player";
    static constexpr std::string_view TAG_THIS = "player";

    template <class T>
    using List = std::optional<std::vector<std::shared_ptr<T>>>;

    std::string Id;
    std::string Name;
    std::string ShortName;
    // Whole counts, exact in a double far beyond what a player can collect.
    double SoftCoins = 0.0;
    double HardCoins = 0.0;
    // Spare lives to continue a run after dying.
    float Lives = 0.f;
    // Every list is empty on creation; the team reads as none without its key.
    std::optional<std::vector<std::string>> Team = std::vector<std::string>{};
    List<PlayerCharacterLevelData> Characters =
        std::vector<std::shared_ptr<PlayerCharacterLevelData>>{};
    List<PlayerAchievementData> Achievements =
        std::vector<std::shared_ptr<PlayerAchievementData>>{};
    List<PlayerCollectibleItemData> Inventory =
        std::vector<std::shared_ptr<PlayerCollectibleItemData>>{};
    List<PlayerBoosterData> Boosters = std::vector<std::shared_ptr<PlayerBoosterData>>{};
    List<PlayerLevelData> Levels = std::vector<std::shared_ptr<PlayerLevelData>>{};

    static constexpr std::tuple FIELDS{
        RecordField{"id", &PlayerData::Id},
        RecordField{"name", &PlayerData::Name},
        RecordField{"s_name", &PlayerData::ShortName},
        RecordField{"s_coins", &PlayerData::SoftCoins},
        RecordField{"h_coins", &PlayerData::HardCoins},
        RecordField{"lives", &PlayerData::Lives},
        RecordField{"team", &PlayerData::Team, FieldRule::Zero},
        RecordField{"chars", &PlayerData::Characters, FieldRule::Zero},
        RecordField{"achivs", &PlayerData::Achievements, FieldRule::Zero},
        RecordField{"inv", &PlayerData::Inventory, FieldRule::Zero},
        RecordField{"boosters", &PlayerData::Boosters, FieldRule::Zero},
        RecordField{"levels", &PlayerData::Levels, FieldRule::Zero},
    };

    virtual ~PlayerData() = default;

    using ISerializableObject<PlayerData>::Deserialize;
    using ISerializableObject<PlayerData>::Serialize;
    // No record for no map or an empty one, nor for a "player" tag holding no map or an empty one.
    // A balance that does not read is 0 with a warning; the other fields still read.
    std::shared_ptr<PlayerData> Deserialize(const nlohmann::json& objectDict) const override;

  protected:
    static void WarnOfUnreadableBalances(const nlohmann::json& map);
};

}  // namespace PlexaRunnerEngine
