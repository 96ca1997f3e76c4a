#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "PlexaRunnerEngine/track/LevelListData.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class DataManager;
class PlayerLevelData;

// The level catalogue, held for the whole application, with look-ups by id and chapter.
class LevelManager : public Singleton<LevelManager> {
    PLATFORM_TYPE(LevelManager, Singleton<LevelManager>)

    static constexpr std::string_view JSON_SECTION_TAG = "levels_data";
    static constexpr int STARS_BY_LEVEL = 3;

    platform::Ref<PlexaRunnerEngine::DataManager> DataManager;
    bool IsInitialized = false;

    const std::shared_ptr<LevelListData>& LevelList() const { return levelList; }
    void SetLevelList(std::shared_ptr<LevelListData> list) { levelList = std::move(list); }

    // Initialised once the catalogue reads.
    virtual void Init(bool forceLoad);
    virtual std::shared_ptr<LevelListData> LoadAllLevels(bool forceLoad);
    virtual std::shared_ptr<LevelListData> CreateLevelListDataInstance() const;
    virtual std::shared_ptr<LevelData> GetLevel(const std::string& levelId) const;
    // Always none: the catalogue keeps no levels by setting.
    virtual std::optional<std::vector<std::shared_ptr<LevelData>>> GetLevelsBySetting(
        const std::shared_ptr<LevelSettingData>& setting) const;
    // The player's result for the level.
    virtual std::shared_ptr<PlayerLevelData> GetLevelPlayerData(const std::string& levelId) const;
    virtual void InitLevel(const std::string& levelId);
    virtual std::vector<std::string> GetRecommendedCharactersByLevel(
        const std::string& levelId) const;
    virtual void InitLevel(const std::shared_ptr<LevelData>& level);
    // Three stars for every catalogue level of the chapter.
    virtual int TotalStartsByAdventure(int chapter) const;
    // The player's stars over the catalogue levels of the chapter.
    virtual int TotalStartCollectedByAdventure(int chapter) const;
    // 0 when the catalogue has no such level.
    virtual int GetChapterOfLevel(const std::string& levelId) const;

  private:
    std::shared_ptr<LevelListData> levelList;
};

}  // namespace PlexaRunnerEngine
