#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "game/flow/GameModeInitialData.h"
#include "game/flow/MenuSection.h"
#include "platform/loop/Event.h"

namespace PlexaRunnerEngine {
class UIManager;
}

namespace Vorta {

class ArchievementsManager;
class CharacterAvatarManager;
class ChestManager;
class DailyChallengeManager;
class SpecialActionsManager;
class TransformationManager;
class EventsManager;
class ExperienceManager;
class MapManager;
class MissionManager;
class NotificationManager;
class ShiftcoreManager;
class SkyboxProvider;
class StoryManager;
class TapToRunController;
class UIHUDMenu;
class UINavigationManager;
class UITutorialManager;
class VortaAnalyticsManager;
class VortaCharacterManager;
class VortaConfigManager;
class VortaLanguageManager;
class VortaLevelManager;
class VortaGameplayGameMode;
class VortaLoadingManager;
class VortaMenuGameMode;
class VortaPlayerController;
class VortaPlayerManager;
class VortaPopUpManager;
class VortaScoreManager;
class VortaStoreManager;

// The game's registry of managers and its run control: the pause protocol, the hand-over of
// a scene switch to the mode that starts, and the start, restart, completion and leaving of a
// level. On first access it takes the framework registry's place.
class VortaGameManager : public PlexaRunnerEngine::GameManager {
    PLATFORM_TYPE(VortaGameManager, PlexaRunnerEngine::GameManager)

  public:
    static constexpr int TARGET_FRAME_RATE = 40;
    static constexpr const char* GAME_VERSION = "2.0.0";

    // The new paused state, whenever it changes.
    static platform::Event<bool> OnGamePause;

    // Blocks the automatic pause pop-up and the resume when a pop-up closes.
    bool IsGameFinished = false;

    static VortaGameManager* Instance() { return TakeOver<VortaGameManager>(); }
    static void RestoreFromPreviousInstance(VortaGameManager* successor);

    // Unlike the framework's, creating the game manager does not initialise it.
    void Awake() override;
    void OnEnable() override { BindEvents(); }
    void OnDisable() override { UnBindEvents(); }
    void Init() override;
    virtual void Init(bool forceInit);
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    virtual bool CanRestorePause();
    virtual void BindEvents();
    virtual void UnBindEvents();
    virtual void HandleOnPopUpDismissed(PlexaRunnerEngine::UIManager* popUp);
    using GameManager::ChangeGameMode;
    // The data is stored first, even when the kind's mode is not in the scene.
    virtual void ChangeGameMode(int gameModeType, std::shared_ptr<GameModeInitialData> initialData);
    virtual std::string GetCurrentVersion() { return GAME_VERSION; }
    // The stored hand-over, applied to a mode that has just started; it stays stored.
    virtual void ApplyInitialData(PlexaRunnerEngine::GameMode* gameMode);
    // Acts only on a change of state.
    void PauseGame(bool pause) override;

    // Builds a respawn module under the run's first module and respawns the hero half a
    // second later.
    virtual void ContinueLevelFromCheckPoint();
    virtual void RespawnPlayer();
    // To the tagged point the hero is least past (one ahead of him first), within 500 units;
    // without one the hero stays.
    virtual void RespawnPlayerToTag(const std::string& respawnPawnPointTag);
    // The settings' music and sound switches, onto the scene's sound manager.
    virtual void ApplySetting();

    const std::shared_ptr<Vorta::GameModeInitialData>& GameModeInitialData() const {
        return gameModeInitialData_;
    }
    void SetGameModeInitialData(std::shared_ptr<Vorta::GameModeInitialData> data) {
        gameModeInitialData_ = std::move(data);
    }
    bool IsGameplayGameMode();

    // Run control; each does nothing without the object it acts on.
    void TapToRun(std::shared_ptr<Vorta::GameModeInitialData> initialData);
    void StartLevel(const std::string& levelId);
    void StartCurrentLevel();
    // The gameplay mode's flag while it is current, else false (and not written).
    bool TapToRunEnabled();
    void SetTapToRunEnabled(bool enabled);
    void SetCurrentLevel(const std::string& levelId);
    std::string GetCurrentLevelId();
    void RestartGame();
    void RestartGameWithParameters(int sectionToOpen, int popUpToOpen);
    void RestartLevel();
    void RestartLevelWithParameters(int sectionToOpen, int popUpToOpen, std::string levelIdToInit);
    void QuitLevel();
    void QuitLevelAndGoToMap();
    void GoToNextLevel();
    void GoToLevel(const std::string& levelId);
    void GoToNextLevelDetails();
    // The completed conditions are recorded later, by AddCompletedLevel.
    void LevelCompleted(const std::optional<std::vector<bool>>& completedWinConditions);
    // The run's state keeps a copy of the record from before the result and the record after.
    void AddCompletedLevel(const std::optional<std::vector<bool>>& completedWinConditions);
    void GoToExperienceScreen();
    void GoToDailyChallenge();
    void GoToChestRewardScreen();

    // Empty, logged, when there are no levels at all.
    std::string GetNextLevelIdToPlay();
    void LoadLastPlayedLevel();
    int GetLastUnlockedLevel();
    // For a development control: "LVL_0060" completed with three stars, when it is playable.
    void OnLockAllLevels();

    PlexaRunnerEngine::ConfigManager* GetConfigManagerInstance() override;
    PlexaRunnerEngine::PlayerManager* GetPlayerManagerInstance() override;
    PlexaRunnerEngine::CharacterManager* GetCharacterManagerInstance() override;
    // The first VortaSoundManager of the scene.
    PlexaRunnerEngine::SoundManager* GetSoundManagerInstance() override;
    PlexaRunnerEngine::StoreManager* GetStoreManagerInstance() override;
    // The gameplay mode's, when it has one, else the scene's VortaScoreManager.
    PlexaRunnerEngine::ScoreManager* GetScoreManagerInstance() override;
    // The game's own, in the framework manager's place.
    PlexaRunnerEngine::RunnerLODManager* GetLODManagerInstance() override;

    // The current mode when it is the menu mode, else the menu mode found in the scene.
    Vorta::VortaMenuGameMode* CurrentMenuGameMode();
    Vorta::VortaScoreManager* VortaScoreManager();
    // The hero controller's; none without a hero.
    Vorta::TransformationManager* TransformationManager();
    Vorta::SpecialActionsManager* SpecialActionsManager();
    Vorta::VortaStoreManager* VortaStoreManager();
    // The current mode when it is the gameplay mode, else the one found in the scene.
    Vorta::VortaGameplayGameMode* CurrentGameplayGameMode();
    Vorta::StoryManager* StoryManager();
    Vorta::MapManager* MapManager();
    Vorta::CharacterAvatarManager* CharacterAvatarManager();
    Vorta::VortaLoadingManager* LoadingManager();
    Vorta::ShiftcoreManager* ShiftcoreManager();
    Vorta::SkyboxProvider* SkyboxProvider();
    Vorta::ExperienceManager* ExperienceManager();
    Vorta::VortaPopUpManager* PopUpManager();
    Vorta::VortaLevelManager* VortaLevelManager();
    Vorta::NotificationManager* NotificationManager();
    Vorta::TapToRunController* TapToRunController();
    Vorta::ChestManager* ChestManager();
    Vorta::DailyChallengeManager* DailyChallengeManager();
    Vorta::UITutorialManager* UITutorialsManager();
    Vorta::VortaAnalyticsManager* VortaAnalyticsManager();
    Vorta::MissionManager* MissionManager();
    Vorta::VortaLanguageManager* LanguageManager();
    Vorta::VortaConfigManager* VortaConfigManager();
    Vorta::UINavigationManager* NavigationManager();
    Vorta::ArchievementsManager* ArchievementManager();
    Vorta::EventsManager* EventsManager();
    Vorta::VortaPlayerManager* VortaPlayerManager();
    Vorta::VortaCharacterManager* VortaCharacterManager();

  private:
    // Whether the pause pop-up may cover the run now: a live, running, unfinished hero.
    bool CanShowPausePopUp();
    void ShowPopUpDismissingPrevious(int popUpId);
    void OpenMenuSection(UIHUDMenu& mainMenu, MenuSection section);

    std::shared_ptr<Vorta::GameModeInitialData> gameModeInitialData_;
};

}  // namespace Vorta
