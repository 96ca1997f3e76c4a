#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/PlayerAchievementData.h"
#include "PlexaRunnerEngine/data/PlayerBoosterData.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "PlexaRunnerEngine/data/PlayerCollectibleItemData.h"
#include "PlexaRunnerEngine/data/PlayerLevelData.h"

namespace PlexaRunnerEngine {

// Everything remembered about the player between launches, data kind 4.
class PlayerData : public ISerializableObject<PlayerData> {
  public:
    static constexpr std::string_view JSON_SECTION_TAG = "player";
    static constexpr std::string_view TAG_THIS = "player";
    static constexpr std::string_view TAG_ID = "id";
    static constexpr std::string_view TAG_NAME = "name";
    static constexpr std::string_view TAG_SHORTNAME = "s_name";
    static constexpr std::string_view TAG_SOFTCOINS = "s_coins";
    static constexpr std::string_view TAG_HARDCOINS = "h_coins";
    static constexpr std::string_view TAG_LIVES = "lives";
    static constexpr std::string_view TAG_TEAM = "team";
    static constexpr std::string_view TAG_CHARACTERS = "chars";
    static constexpr std::string_view TAG_ACHIEVEMENTS = "achivs";
    static constexpr std::string_view TAG_INVENTORY = "inv";
    static constexpr std::string_view TAG_BOOSTERS = "boosters";
    static constexpr std::string_view TAG_LEVELS = "levels";

    template <class T>
    using List = std::optional<std::vector<std::shared_ptr<T>>>;

    std::string Id;
    std::string Name;
    std::string ShortName;
    float SoftCoins = 0.f;
    float HardCoins = 0.f;
    // Spare lives to continue a run after dying.
    float Lives = 0.f;
    // Every list is empty on creation and none when read without its key.
    std::optional<std::vector<std::string>> Team = std::vector<std::string>{};
    List<PlayerCharacterLevelData> Characters =
        std::vector<std::shared_ptr<PlayerCharacterLevelData>>{};
    List<PlayerAchievementData> Achievements =
        std::vector<std::shared_ptr<PlayerAchievementData>>{};
    List<PlayerCollectibleItemData> Inventory =
        std::vector<std::shared_ptr<PlayerCollectibleItemData>>{};
    List<PlayerBoosterData> Boosters = std::vector<std::shared_ptr<PlayerBoosterData>>{};
    List<PlayerLevelData> Levels = std::vector<std::shared_ptr<PlayerLevelData>>{};

    virtual ~PlayerData() = default;

    using ISerializableObject<PlayerData>::Deserialize;
    using ISerializableObject<PlayerData>::Serialize;
    // No record for no map or an empty one, nor for a "player" tag holding no map or an empty one.
    std::shared_ptr<PlayerData> Deserialize(const nlohmann::json& objectDict) const override;
    std::string Serialize(const PlayerData* objectToSerialize) const override;

  protected:
    // The framework's twelve fields, from `source`.
    void CopyPlayerFields(const PlayerData& source);
    std::string SerializePlayerFields(const PlayerData& record) const;
};

}  // namespace PlexaRunnerEngine
