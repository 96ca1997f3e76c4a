#pragma once

#include <memory>
#include <string>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "game/progression/PlayerShiftcoreData.h"
#include "game/progression/ShiftcoreLevelData.h"
#include "game/progression/ShiftcoreListData.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {
class DataManager;
}

namespace Vorta {

class VortaPlayerManager;

// The wrist device's level table, read from data kind 10, and the player's device level and
// experience in the saved player record. Experience never raises the level: going up is always
// an explicit step. A player record without its device record leaves every change undone.
class ShiftcoreManager : public PlexaRunnerEngine::Singleton<ShiftcoreManager> {
    PLATFORM_TYPE(ShiftcoreManager, PlexaRunnerEngine::Singleton<ShiftcoreManager>)

    static constexpr const char* SHIFTCORE_PATH = "Shiftcore/";
    static constexpr const char* SHIFTCORE_ID = "Shiftcore";

    // None before the first load, or when the packaged text is not a table.
    std::shared_ptr<ShiftcoreListData> ShiftcoreData;
    platform::Ref<PlexaRunnerEngine::DataManager> DataManager;

    virtual void Init(bool forceLoad);
    // A loaded table is kept unless a reload is forced.
    virtual std::shared_ptr<ShiftcoreListData> LoadAllShiftcore(bool forceLoad);
    virtual std::shared_ptr<ShiftcoreListData> LoadShiftcoreData(bool forceLoad);
    virtual void SavePlayerShiftcoreLevelData();
    void OnEnable() override { BindEvents(); }
    void OnDisable() override { UnBindEvents(); }
    // The manager listens to nothing.
    virtual void BindEvents() {}
    virtual void UnBindEvents() {}
    // None when the player record has no device record.
    virtual std::shared_ptr<PlayerShiftcoreData> GetPlayerShiftcoreLevelData();
    // The record of a 1-based level; none for an empty or unknown id or a level outside the list.
    virtual std::shared_ptr<ShiftcoreLevelData> GetLevelData(int level,
                                                             const std::string& shiftcoreId);
    // Added to the experience of the current level, then saved.
    virtual void AddExperience(float experience);
    // To the given level with no experience, then saved; nothing for no level record.
    virtual void GoUpLevel(const std::shared_ptr<ShiftcoreLevelData>& levelData,
                           const std::string& shiftcoreId);
    // -1 without a table holding the device.
    virtual int GetMaxShiftcoreLevel();

  private:
    VortaPlayerManager* PlayerManager() const;
    const Vorta::ShiftcoreData* FindDevice(const std::string& shiftcoreId) const;
};

}  // namespace Vorta
