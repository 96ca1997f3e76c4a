#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "game/progression/ArchievementController.h"
#include "game/progression/ArchievementType.h"
#include "game/progression/ArchievementsData.h"
#include "game/progression/ArchievementsListData.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {
class DataManager;
}

namespace Vorta {

// The achievements: on only when the configuration switches them on. The catalogue is the
// packaged data of kind 13. The first Init that loads a catalogue creates the eleven trackers,
// each on a child object, for the life of the manager; a forced Init reloads the catalogue only.
// Each completion is written to the player record, then shown in a notice of its own (none
// when the notice's template is missing).
class ArchievementsManager : public PlexaRunnerEngine::Singleton<ArchievementsManager> {
    PLATFORM_TYPE(ArchievementsManager, PlexaRunnerEngine::Singleton<ArchievementsManager>)

  public:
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
    void OnEnable() override;
    void OnDisable() override;
    virtual void BindEvents();
    virtual void UnBindEvents();
    // Once: later calls find the trackers made.
    virtual void LoadControllers();
    // The loaded catalogue unless forced; otherwise read again from the data manager: empty
    // without one or without text, none for text of another shape.
    virtual std::shared_ptr<ArchievementsListData> LoadAllArchievements(bool forceLoad);
    // None for an empty or unknown id, or without a catalogue.
    virtual std::shared_ptr<ArchievementsData> GetArchievement(const std::string& id);
    // In catalogue order.
    virtual std::vector<std::shared_ptr<ArchievementsData>> GetArchievementsByType(
        ArchievementType type);
    // Records a catalogue id in the player record's completed list, once.
    virtual void SaveArchivementCompleted(const std::string& id);
    // Diagnostic: handles a completion of "Jumper", its progress untouched.
    void TestAchievement();

  private:
    void ArchievementController_OnArchievementCompleted(const std::string& id);
    template <class T>
    void AddController(const char* name);

    std::optional<std::vector<platform::Ref<ArchievementController>>> controllers;
};

}  // namespace Vorta
