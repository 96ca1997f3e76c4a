#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "game/progression/ArchievementType.h"
#include "game/progression/ArchievementsData.h"
#include "game/progression/ArchievementsListData.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {
class DataManager;
}

namespace Vorta {

// The achievements: on only when the configuration switches them on. The catalogue is the
// packaged data of kind 13.
class ArchievementsManager : public PlexaRunnerEngine::Singleton<ArchievementsManager> {
    PLATFORM_TYPE(ArchievementsManager, PlexaRunnerEngine::Singleton<ArchievementsManager>)

    static constexpr const char* ARCHIEVEMENTS_PATH = "Archievements/";
    static constexpr const char* ARCHIEVEMENT_GAME_UI_PATH =
        "UI/PopUps/UI_Popup_Archievement_Completed";

    // The loaded catalogue, or none.
    std::shared_ptr<ArchievementsListData> Archievements;
    // Set once a catalogue was loaded.
    bool IsInitialized = false;
    // Copied from the configuration at each Init when it is loaded.
    bool IsArchievementEnable = false;
    platform::Ref<PlexaRunnerEngine::DataManager> DataManager;

    virtual void Init(bool forceLoad);
    // The loaded catalogue unless forced; otherwise read again from the data manager: empty
    // without one or without text, none for text of another shape.
    virtual std::shared_ptr<ArchievementsListData> LoadAllArchievements(bool forceLoad);
    // None for an empty or unknown id, or without a catalogue.
    virtual std::shared_ptr<ArchievementsData> GetArchievement(const std::string& id);
    // In catalogue order.
    virtual std::vector<std::shared_ptr<ArchievementsData>> GetArchievementsByType(
        ArchievementType type);
};

}  // namespace Vorta
