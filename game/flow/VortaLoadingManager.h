#pragma once

#include <array>
#include <memory>
#include <string>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "game/flow/GameModeInitialData.h"
#include "game/flow/SceneStateEnum.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneLoadOperation.h"
#include "platform/loop/AsyncOperation.h"
#include "platform/loop/Event.h"
#include "platform/loop/Routine.h"

namespace PlexaRunnerEngine {
class GameMode;
}

namespace Vorta {

class UILoadingScreenController;

// Every scene change from the splash on: the loading screen, the asynchronous load, the
// unloading of what the old scene left, the start of the requested mode in the new scene, one
// step every 0.3 s. One switch runs at a time; a new one takes over from the start.
class VortaLoadingManager : public PlexaRunnerEngine::Singleton<VortaLoadingManager> {
    PLATFORM_TYPE(VortaLoadingManager, PlexaRunnerEngine::Singleton<VortaLoadingManager>)

  public:
    static constexpr const char* LOADING_PREFAB_RESOURCES_PATH = "UI/Loading/UI_Loading";
    static constexpr float STEP_TIME = 0.3f;
    // A mode that has not reported its start by then is given up on.
    static constexpr double MODE_START_TIMEOUT = 20.0;

    // (current scene, previous scene)
    static platform::Event<int, int> OnLoadingScreenFinished;
    static platform::Event<int> OnSceneLoaded;

    int CurrentScene = -1;
    int NextScene = 0;
    int PreviousScene = -1;
    std::shared_ptr<platform::AsyncOperation> ResourceUnloadTask;
    std::shared_ptr<platform::SceneLoadOperation> SceneLoadTask;
    SceneStateEnum SceneState = SceneStateEnum::Reset;
    bool isEnabled = false;
    platform::Ref<UILoadingScreenController> CurrentLoadingScreen;
    platform::Ref<UILoadingScreenController> CacheLoadingScreen;
    int GameModeToStart = 0;
    std::shared_ptr<Vorta::GameModeInitialData> GameModeInitialData;
    bool WaitingToGameMode = false;

    void Awake() override;
    void OnDestroy() override;
    // The manager prepares itself when it is created.
    virtual void Init() {}
    virtual void HandleOnGameModeStarted(PlexaRunnerEngine::GameMode* mode);
    virtual void HandleOnGameModeFinished(PlexaRunnerEngine::GameMode*) {}

    // Nothing for the current scene unless forced.
    void SwitchScene(int nextScene, bool forceLoad, int gameModeToStart, int sectionToOpen,
                     int popUpToOpen, std::string levelToInit);
    // Kind 0 restarts the current mode's kind.
    void ReloadScene(int gameModeToStart, int sectionToOpen, int popUpToOpen,
                     std::string levelToInit);
    int GetCurrentScene() const { return CurrentScene; }

  private:
    using Step = void (VortaLoadingManager::*)();

    void UnBindEvents();
    // Ends at its first tick after a newer switch has started its own.
    platform::Routine UpdateScene(int generation);
    void UpdateSceneReset();
    void UpdateScenePreload();
    void UpdateSceneLoad();
    void UpdateSceneUnload();
    void UpdateScenePostload();
    void UpdateSceneReady();
    void UpdateSceneRun();
    void StartRequestedMode();
    bool ModeStartTimedOut();
    void DropPendingLoad();
    void CacheScreen();

    std::array<Step, static_cast<int>(SceneStateEnum::Count)> UpdateDelegates{};
    int switchGeneration_ = 0;
    // Game time of the first Unload tick of the switch, negative before it.
    double unloadStartedAt_ = -1.0;
};

}  // namespace Vorta
