#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "PlexaRunnerEngine/track/LevelListData.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class DataManager;
class PlayerLevelData;

// The level catalogue, held for the whole application, with look-ups by id.
class LevelManager : public Singleton<LevelManager> {
    PLATFORM_TYPE(LevelManager, Singleton<LevelManager>)

    platform::Ref<PlexaRunnerEngine::DataManager> DataManager;
    bool IsInitialized = false;

    const std::shared_ptr<LevelListData>& LevelList() const { return levelList; }
    void SetLevelList(std::shared_ptr<LevelListData> list) { levelList = std::move(list); }

    // Initialised once the catalogue reads.
    virtual void Init(bool forceLoad);
    virtual std::shared_ptr<LevelListData> LoadAllLevels(bool forceLoad);
    virtual std::shared_ptr<LevelListData> CreateLevelListDataInstance() const;
    virtual std::shared_ptr<LevelData> GetLevel(const std::string& levelId) const;
    // The player's result for the level.
    virtual std::shared_ptr<PlayerLevelData> GetLevelPlayerData(const std::string& levelId) const;

  private:
    std::shared_ptr<LevelListData> levelList;
};

}  // namespace PlexaRunnerEngine
