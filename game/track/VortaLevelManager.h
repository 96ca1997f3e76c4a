#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/track/LevelManager.h"

namespace Vorta {

// The game's level rules: ids "LVL_" and the number in four digits, the next level, the lock
// against the player's progress and the configured highest level.
class VortaLevelManager : public PlexaRunnerEngine::LevelManager {
    PLATFORM_TYPE(VortaLevelManager, PlexaRunnerEngine::LevelManager)

    static constexpr std::string_view LEVEL_NAME_PREFIX = "LVL_";
    static constexpr std::string_view LEVEL_NAME_FORMAT = "LVL_{0:D4}";

    static VortaLevelManager* Instance();
    static void RestoreFromPreviousInstance(VortaLevelManager* manager);

    std::shared_ptr<PlexaRunnerEngine::LevelListData> CreateLevelListDataInstance() const override;
    // Empty when there is no next level within the configured top, or no top at all in the
    // catalogue either.
    virtual std::string GetNextLevelIdTo(const std::string& levelId) const;
    virtual std::shared_ptr<PlexaRunnerEngine::LevelData> GetNextLevelTo(
        const std::string& levelId) const;
    // 0 for an empty or malformed id.
    virtual int GetLevelIdNumber(const std::string& levelId) const;
    virtual int GetNextLevelIdNumber(const std::string& levelId) const;
    virtual std::string GetLevelIdFromNumber(int number) const;
    virtual std::string GetFirstLevelId() const;
    virtual std::shared_ptr<PlexaRunnerEngine::LevelData> GetFirstLevel() const;
    virtual bool IsLevelLocked(const std::string& levelId) const;
    // 1 plus the highest level number the player has a result for.
    virtual int GetMaxLevelUnlocked() const;
    virtual std::shared_ptr<PlexaRunnerEngine::LevelData> GetLastUnlockedLevel() const;

  private:
    // The number of the configured top level; none without a usable one.
    std::optional<int> TopLevelNumber() const;
    // The highest level number in the catalogue.
    int HighestCatalogueLevel() const;
};

}  // namespace Vorta
