#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/LoseConditionData.h"
#include "PlexaRunnerEngine/data/WinConditionData.h"
#include "PlexaRunnerEngine/track/ModuleFilterData.h"

namespace PlexaRunnerEngine {

// A level's setting: environment, win and lose conditions, the regions its track is built
// from, recommended characters and music. A list missing from stored data reads as none.
class LevelSettingData : public ISerializableObject<LevelSettingData> {
  public:
    static constexpr std::string_view TAG_THIS = "lvl_setting";
    static constexpr std::string_view TAG_ENV = "env";
    static constexpr std::string_view TAG_WIN_CONDS = "win_conds";
    static constexpr std::string_view TAG_LOSE_CONDS = "lose_conds";
    static constexpr std::string_view TAG_REGIONS = "regions";
    static constexpr std::string_view TAG_CHARACTERS = "characters";
    static constexpr std::string_view TAG_MUSIC = "music";

    template <class T>
    using List = std::optional<std::vector<std::shared_ptr<T>>>;

    std::string Environment;
    List<WinConditionData> WinConditions = std::vector<std::shared_ptr<WinConditionData>>{};
    List<LoseConditionData> LoseConditions = std::vector<std::shared_ptr<LoseConditionData>>{};
    List<ModuleFilterData> Regions = std::vector<std::shared_ptr<ModuleFilterData>>{};
    std::optional<std::vector<std::string>> RecomendedCharacters = std::vector<std::string>{};
    std::string LevelMusicID;

    using ISerializableObject<LevelSettingData>::Deserialize;
    using ISerializableObject<LevelSettingData>::Serialize;
    std::shared_ptr<LevelSettingData> Deserialize(const nlohmann::json& objectDict) const override;
    std::string Serialize(const LevelSettingData* objectToSerialize) const override;
    bool Validate(const std::string& key) const override;

    virtual std::shared_ptr<LevelSettingData> CreateDeserializeInstance() const;
    virtual List<WinConditionData> DeserializeWinConditions(const nlohmann::json& map) const;
    virtual std::string SerializeWinConditions(const LevelSettingData* record) const;
};

}  // namespace PlexaRunnerEngine
