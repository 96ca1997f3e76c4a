#pragma once

#include <memory>
#include <string>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "game/progression/ShiftcoreLevelData.h"
#include "game/progression/ShiftcoreListData.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {
class DataManager;
}

namespace Vorta {

// The wrist device's level table, read from data kind 10.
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
    // The record of a 1-based level; none for an empty or unknown id or a level outside the list.
    virtual std::shared_ptr<ShiftcoreLevelData> GetLevelData(int level,
                                                             const std::string& shiftcoreId);
    // -1 without a table holding the device.
    virtual int GetMaxShiftcoreLevel();

  private:
    const Vorta::ShiftcoreData* FindDevice(const std::string& shiftcoreId) const;
};

}  // namespace Vorta
