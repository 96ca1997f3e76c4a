/*
 * Moves the game from scene to scene with a state machine driven by a routine. SwitchScene records
 * the target and the requested mode, then starts UpdateScene, which calls the handler for the
 * current SceneState once per tick. The handlers advance the switch by changing that state. In
 * Unload the machine waits for the requested mode to report its start, and a timeout keeps it from
 * waiting forever. The routine ends when isEnabled is cleared or a newer switch has raised the
 * generation.
 */
#include "game/flow/VortaLoadingManager.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameMode.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameModeType.h"
#include "game/ui/menus/UILoadingScreenController.h"
#include "platform/core/EnumInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaLoadingManager, "Vorta.VortaLoadingManager") {}

namespace Vorta {

using PlexaRunnerEngine::GameMode;

platform::Event<int, int> VortaLoadingManager::OnLoadingScreenFinished;
platform::Event<int> VortaLoadingManager::OnSceneLoaded;

void VortaLoadingManager::Awake() {
    Singleton::Awake();
    GameMode::OnGameModeStarted.Subscribe(this, &VortaLoadingManager::HandleOnGameModeStarted);
    GameMode::OnGameModeFinished.Subscribe(this, &VortaLoadingManager::HandleOnGameModeFinished);
    platform::Object::DontDestroyOnLoad(gameObject());
    // UpdateScene indexes this table with the number of the state, so the order must follow
    // SceneStateEnum; a new state needs its handler at the matching place.
    UpdateDelegates = {
        &VortaLoadingManager::UpdateSceneReset,    &VortaLoadingManager::UpdateScenePreload,
        &VortaLoadingManager::UpdateSceneLoad,     &VortaLoadingManager::UpdateSceneUnload,
        &VortaLoadingManager::UpdateScenePostload, &VortaLoadingManager::UpdateSceneReady,
        &VortaLoadingManager::UpdateSceneRun};
    // Both start at the active scene, so an unforced switch to that scene does nothing.
    CurrentScene = NextScene = platform::SceneManager::GetActiveScene().buildIndex();
    SceneState = SceneStateEnum::Reset;
    CacheScreen();
}

void VortaLoadingManager::OnDestroy() {
    UnBindEvents();
    // UpdateScene tests this flag before it calls through the table, so a later tick cannot reach
    // the emptied entries.
    isEnabled = false;
    UpdateDelegates = {};
    Singleton::OnDestroy();
}

// Both events are static and outlive this object, so every subscription made in Awake needs its
// counterpart here.
void VortaLoadingManager::UnBindEvents() {
    GameMode::OnGameModeStarted.Unsubscribe(this, &VortaLoadingManager::HandleOnGameModeStarted);
    GameMode::OnGameModeFinished.Unsubscribe(this, &VortaLoadingManager::HandleOnGameModeFinished);
}

// Makes the loading screen ahead of time and keeps it inactive until Preload takes it. If the
// template cannot be loaded, the reference stays empty and switches run without a screen.
void VortaLoadingManager::CacheScreen() {
    platform::GameObject* prefab = platform::Resources::LoadTemplate(LOADING_PREFAB_RESOURCES_PATH);
    if (!prefab) return;
    platform::GameObject* copy = platform::Object::Instantiate(prefab);
    CacheLoadingScreen = copy->GetComponentInChildren<UILoadingScreenController>(true);
    copy->SetActive(false);
}

void VortaLoadingManager::HandleOnGameModeStarted(GameMode* mode) {
    // A report counts only during Unload and only for the requested kind. Kind 0 means that no
    // mode was requested, so there is no start to wait for.
    if (!mode || GameModeToStart == 0 || mode->GameModeType != GameModeToStart ||
        SceneState != SceneStateEnum::Unload)
        return;
    PlexaRunnerEngine::Debug::Log("[VortaLoadingManager] GameModeStarted: " +
                                  std::to_string(GameModeToStart));
    SceneState = SceneStateEnum::Postload;
}

void VortaLoadingManager::SwitchScene(int nextScene, bool forceLoad, int gameModeToStart,
                                      int sectionToOpen, int popUpToOpen, std::string levelToInit) {
    if (nextScene == CurrentScene && !forceLoad) return;
    DropPendingLoad();
    SceneState = SceneStateEnum::Reset;
    WaitingToGameMode = false;
    GameModeToStart = gameModeToStart;
    GameModeInitialData = std::make_shared<Vorta::GameModeInitialData>(sectionToOpen, popUpToOpen,
                                                                       std::move(levelToInit));
    isEnabled = true;
    NextScene = nextScene;
    PreviousScene = CurrentScene;
    // The new generation retires the earlier routine. If the count goes from 3 to 4, the old loop
    // still holds 3 and stops at its next test, while the new one holds 4.
    StartRoutine(UpdateScene(++switchGeneration_));
}

void VortaLoadingManager::ReloadScene(int gameModeToStart, int sectionToOpen, int popUpToOpen,
                                      std::string levelToInit) {
    if (CurrentScene < 0) CurrentScene = platform::SceneManager::GetActiveScene().buildIndex();
    // Kind 0 is resolved here because SwitchScene takes it to mean that no mode is to be started.
    // Without a registry or a current mode it stays 0, and the scene is reloaded without starting
    // one.
    if (gameModeToStart == 0)
        if (VortaGameManager* game = VortaGameManager::Instance())
            if (GameMode* current = game->CurrentGameMode())
                gameModeToStart = current->GameModeType;
    SwitchScene(CurrentScene, true, gameModeToStart, sectionToOpen, popUpToOpen,
                std::move(levelToInit));
}

platform::Routine VortaLoadingManager::UpdateScene(int generation) {
    while (isEnabled && generation == switchGeneration_) {
        (this->*UpdateDelegates[static_cast<int>(SceneState)])();
        // A handler that leaves the state unchanged is called again after this wait, which is how
        // Load and Unload poll their operations.
        co_await platform::WaitForSeconds{STEP_TIME};
    }
}

void VortaLoadingManager::UpdateSceneReset() {
    CurrentLoadingScreen = nullptr;
    unloadStartedAt_ = -1.0;
    SceneState = SceneStateEnum::Preload;
}

void VortaLoadingManager::UpdateScenePreload() {
    if (!CurrentLoadingScreen) {
        CurrentLoadingScreen = CacheLoadingScreen;
        if (auto* screen = CurrentLoadingScreen.Get()) screen->StartLoading();
    }
    SceneLoadTask = platform::SceneManager::LoadSceneAsync(NextScene);
    if (!SceneLoadTask) {
        // The scene manager has logged the empty index: the switch ends where it is.
        if (auto* screen = CurrentLoadingScreen.Get()) screen->Stop();
        NextScene = CurrentScene;
        SceneState = SceneStateEnum::Run;
        isEnabled = false;
        return;
    }
    SceneState = SceneStateEnum::Load;
}

void VortaLoadingManager::UpdateSceneLoad() {
    if (!SceneLoadTask->IsDone()) {
        if (auto* screen = CurrentLoadingScreen.Get())
            screen->UpdateLoadingState(SceneLoadTask->Progress());
        return;
    }
    SceneState = SceneStateEnum::Unload;
}

// The first tick requests an unload, and later ticks wait for it before the mode is asked to
// start. Clearing the finished task means that, while the state stays Unload, the next tick begins
// another unload and then asks again.
void VortaLoadingManager::UpdateSceneUnload() {
    if (unloadStartedAt_ < 0.0) unloadStartedAt_ = platform::Time::time();
    if (ModeStartTimedOut()) return;
    if (!ResourceUnloadTask) {
        ResourceUnloadTask = platform::Resources::UnloadUnusedAssets();
        return;
    }
    if (!ResourceUnloadTask->IsDone()) return;
    ResourceUnloadTask = nullptr;
    StartRequestedMode();
}

bool VortaLoadingManager::ModeStartTimedOut() {
    // The time counts from the first Unload tick and so includes the unloading. If that tick came
    // at 100.0, the first one at 120.0 or later gives up and lets the switch finish without the
    // mode.
    if (platform::Time::time() - unloadStartedAt_ < MODE_START_TIMEOUT) return false;
    platform::Log::Warning("[VortaLoadingManager] The game mode did not start: " +
                           platform::EnumName(static_cast<VortaGameModeType>(GameModeToStart)));
    SceneState = SceneStateEnum::Postload;
    return true;
}

void VortaLoadingManager::StartRequestedMode() {
    switch (static_cast<VortaGameModeType>(GameModeToStart)) {
        case VortaGameModeType::None:
            SceneState = SceneStateEnum::Postload;
            return;
        case VortaGameModeType::Gameplay:
            // Asked after every finished unload until the run reports its start (or the wait
            // times out, as it does without a registry).
            if (VortaGameManager* game = VortaGameManager::Instance())
                game->TapToRun(GameModeInitialData);
            return;
        default:
            // These kinds are asked for once per switch; SwitchScene clears the flag. Later ticks
            // only wait for the start report or the timeout.
            if (WaitingToGameMode) return;
            WaitingToGameMode = true;
            if (VortaGameManager* game = VortaGameManager::Instance())
                game->ChangeGameMode(GameModeToStart, GameModeInitialData);
    }
}

// A listener of OnSceneLoaded may start a new switch: the state is set before it hears.
void VortaLoadingManager::UpdateScenePostload() {
    SceneState = SceneStateEnum::Ready;
    // With the request cleared, a late start report is ignored.
    GameModeToStart = 0;
    CurrentScene = NextScene;
    OnSceneLoaded.Raise(CurrentScene);
}

// Likewise for a listener of OnLoadingScreenFinished.
void VortaLoadingManager::UpdateSceneReady() {
    if (auto* screen = CurrentLoadingScreen.Get()) screen->Stop();
    SceneState = SceneStateEnum::Run;
    OnLoadingScreenFinished.Raise(CurrentScene, PreviousScene);
}

void VortaLoadingManager::UpdateSceneRun() {
    if (CurrentScene != NextScene) SceneState = SceneStateEnum::Reset;
    // Ends the routine at its next test; SwitchScene sets the flag again.
    isEnabled = false;
}

// A load still in progress is barred from activating its scene, so it cannot appear over the newer
// switch's target. This must happen before Preload replaces the task.
void VortaLoadingManager::DropPendingLoad() {
    if (SceneLoadTask && !SceneLoadTask->IsDone()) SceneLoadTask->SetAllowSceneActivation(false);
    SceneLoadTask = nullptr;
}

}  // namespace Vorta
