#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "PlexaRunnerEngine/data/GameSettings.h"
#include "PlexaRunnerEngine/data/JsonUtils.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class BoosterManager;
class CharacterManager;
class ConfigManager;
class DataManager;
class GameMode;
class ItemsManager;
class LevelManager;
class ModuleGenerator;
class ModuleObjectProvider;
class ModulesManager;
class PlayerManager;
class RunnerInstantiateManager;
class RunnerLODManager;
class RunnerPerformanceChecker;
class ScoreManager;
class SoundManager;
class StoreManager;

// The registry of the whole system: one accessor per manager, the current game mode, the
// current settings and the pause flag. It caches only the mode and the settings; every other
// accessor asks its virtual operation each time, so a game class can say where a manager
// comes from.
class GameManager : public Singleton<GameManager> {
    PLATFORM_TYPE(GameManager, Singleton<GameManager>)

    static constexpr std::string_view JSON_SECTION_TAG = "game_data";
    // Whether `Init` leaves the engine's log on.
    static inline bool ENABLE_DEBUG = true;

    bool IsPaused = false;

    void Awake() override;
    virtual void Init();
    void OnApplicationPause(bool paused) override;
    // Finishes the current mode, then starts the new one; the same mode is restarted.
    virtual void ChangeGameMode(GameMode* newGameMode);
    virtual void ChangeSettings(std::shared_ptr<GameSettings> newSettings);
    // Stores the current settings as data kind 0.
    virtual void SaveSettings();
    virtual std::shared_ptr<GameSettings> GetGameSettingsInstance();
    virtual void PauseGame(bool pause);

    virtual PlexaRunnerEngine::ConfigManager* GetConfigManagerInstance();
    virtual GameMode* GetGameModeInstance();
    virtual PlexaRunnerEngine::PlayerManager* GetPlayerManagerInstance();
    virtual PlexaRunnerEngine::SoundManager* GetSoundManagerInstance();
    virtual PlexaRunnerEngine::DataManager* GetDataManagerInstance();
    virtual RunnerLODManager* GetLODManagerInstance();
    virtual RunnerPerformanceChecker* GetPerformanceCheckerInstance();
    virtual RunnerInstantiateManager* GetInstantiateManagerInstance();
    virtual PlexaRunnerEngine::CharacterManager* GetCharacterManagerInstance();
    virtual PlexaRunnerEngine::ModuleGenerator* GetModuleGeneratorInstance();
    virtual PlexaRunnerEngine::ModuleObjectProvider* GetModuleObjectProviderInstance();
    virtual PlexaRunnerEngine::LevelManager* GetLevelManagerInstance();
    virtual PlexaRunnerEngine::ModulesManager* GetModulesManagerInstance();
    virtual PlexaRunnerEngine::StoreManager* GetStoreManagerInstance();
    virtual PlexaRunnerEngine::ItemsManager* GetItemsManagerInstance();
    virtual PlexaRunnerEngine::ScoreManager* GetScoreManagerInstance();
    virtual PlexaRunnerEngine::BoosterManager* GetBoosterManagerInstance();

    // The settings stored as data kind 0, read into a T; T's defaults when the scene has no
    // data manager or the stored text holds no readable settings.
    template <class T>
    static std::shared_ptr<T> LoadSettingsStatic(bool forceLoad);

    // Found by a scene search while none is cached.
    GameMode* CurrentGameMode();
    void SetCurrentGameMode(GameMode* gameMode);
    // Loaded on the first read; a write stores the settings as well.
    std::shared_ptr<GameSettings> Settings();
    void SetSettings(std::shared_ptr<GameSettings> settings);

    PlexaRunnerEngine::ConfigManager* ConfigManager() { return GetConfigManagerInstance(); }
    PlexaRunnerEngine::PlayerManager* PlayerManager() { return GetPlayerManagerInstance(); }
    PlexaRunnerEngine::SoundManager* SoundManager() { return GetSoundManagerInstance(); }
    PlexaRunnerEngine::DataManager* DataManager() { return GetDataManagerInstance(); }
    RunnerLODManager* LODManager() { return GetLODManagerInstance(); }
    RunnerPerformanceChecker* PerformanceChecker() { return GetPerformanceCheckerInstance(); }
    RunnerInstantiateManager* InstantiateManager() { return GetInstantiateManagerInstance(); }
    PlexaRunnerEngine::CharacterManager* CharacterManager() {
        return GetCharacterManagerInstance();
    }
    PlexaRunnerEngine::ModuleGenerator* ModuleGenerator() { return GetModuleGeneratorInstance(); }
    PlexaRunnerEngine::ModuleObjectProvider* ModuleObjectProvider() {
        return GetModuleObjectProviderInstance();
    }
    PlexaRunnerEngine::LevelManager* LevelManager() { return GetLevelManagerInstance(); }
    PlexaRunnerEngine::ModulesManager* ModulesManager() { return GetModulesManagerInstance(); }
    PlexaRunnerEngine::StoreManager* StoreManager() { return GetStoreManagerInstance(); }
    PlexaRunnerEngine::ItemsManager* ItemsManager() { return GetItemsManagerInstance(); }
    PlexaRunnerEngine::ScoreManager* ScoreManager() { return GetScoreManagerInstance(); }
    PlexaRunnerEngine::BoosterManager* BoosterManager() { return GetBoosterManagerInstance(); }

  private:
    // The whole stored text of data kind 0, empty when the scene has none.
    static std::string StoredSettingsText();

    platform::Ref<GameMode> _currentGameMode;
    std::shared_ptr<GameSettings> _currentGameSetting;
};

template <class T>
std::shared_ptr<T> GameManager::LoadSettingsStatic(bool /*forceLoad*/) {
    auto defaults = std::make_shared<T>();
    const nlohmann::json stored = JsonUtils::Parse(StoredSettingsText());
    if (!stored.is_object()) return defaults;
    const auto inner = stored.find(std::string(GameSettings::JSON_SECTION_TAG));
    if (inner == stored.end() || !inner->is_object()) return defaults;
    // A map the reader makes no record of still leaves the player with settings.
    auto loaded = std::dynamic_pointer_cast<T>(T().Deserialize(*inner));
    return loaded ? loaded : defaults;
}

}  // namespace PlexaRunnerEngine
