#pragma once

#include <memory>
#include <string>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "game/progression/TutorialListData.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {
class DataManager;
}

namespace Vorta {

class GameTutorialEvent;

// Runs the in-run tutorials the track triggers: loads the packaged set once, stops the hero's
// gestures and opens the tutorial pop-up with the record of the id asked for, and closes it
// when the window is done. Keeps no memory of tutorials passed: only a record marked "passed"
// is never opened. An id without a record is logged and changes nothing.
class TutorialManager : public PlexaRunnerEngine::Singleton<TutorialManager> {
    PLATFORM_TYPE(TutorialManager, PlexaRunnerEngine::Singleton<TutorialManager>)

  public:
    static constexpr const char* JSON_SECTION_TAG = "tutorials";
    static constexpr const char* TUTORIAL_PATH = "Tutorials/";
    static constexpr const char* TUTORIAL_GAME_UI_PATH = "UI/PopUps/UI_GameHUD_Tutorial";

    // None before the first load, or when the packaged text yields no set.
    std::shared_ptr<TutorialListData> Tutorials;
    platform::Ref<PlexaRunnerEngine::DataManager> DataManager;
    // The record of the running or last tutorial.
    std::shared_ptr<TutorialData> ActualTutorialData;
    // The open tutorial window.
    platform::Ref<GameTutorialEvent> ActualTutorial;
    bool IsInitialized = false;

    // The first call, or a forced one, loads the set; initialised once a set is loaded.
    virtual void Init(bool forceLoad);
    virtual std::shared_ptr<TutorialListData> LoadAllTutorials(bool forceLoad);
    // None without a set, for an empty id or one not in the set.
    virtual std::shared_ptr<TutorialData> GetTutorial(const std::string& id);
    virtual void LoadTutorial(const std::string& id);
    // Advances the open window; nothing without one.
    virtual void NextTutorialStep();
    // Closes the open window and unpauses the game.
    virtual void EndTutorial();
    // False when there is no record.
    virtual bool IsTutorialPassed(const std::string& id);
};

}  // namespace Vorta
