/*
 * Gives the game one place to reach its managers, its current mode and its settings. Managers come
 * from three sources: singletons answer for themselves, some are searched for in the scene, and
 * run-scoped ones are read from the current gameplay mode's fields. The run-scoped accessors
 * therefore depend on CurrentGameMode, which may itself search the scene. Settings are loaded from
 * the data manager's stored text on first use, cached, and written back through SaveSettings.
 */
#include "PlexaRunnerEngine/core/GameManager.h"

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/core/BoosterManager.h"
#include "PlexaRunnerEngine/core/ConfigManager.h"
#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/core/GameplayGameMode.h"
#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/core/StoreManager.h"
#include "PlexaRunnerEngine/data/DataControllerType.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/LevelManager.h"
#include "PlexaRunnerEngine/track/ModuleGenerator.h"
#include "PlexaRunnerEngine/track/ModuleObjectProvider.h"
#include "PlexaRunnerEngine/track/ModulesManager.h"
#include "PlexaRunnerEngine/track/RunnerInstantiateManager.h"
#include "PlexaRunnerEngine/track/RunnerLODManager.h"
#include "PlexaRunnerEngine/track/RunnerPerformanceChecker.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/loop/Application.h"

PLATFORM_REGISTER(PlexaRunnerEngine::GameManager, "PlexaRunnerEngine.GameManager") {}

namespace PlexaRunnerEngine {
namespace {

constexpr int kFrameRate = 35;

template <class M>
M* FindInScene() {
    return platform::World::Current().FindObjectOfType<M>();
}

// A run-scoped manager: while a gameplay mode is current, its own field, even when empty;
// otherwise whatever the scene holds.
template <class M, class Mode>
M* RunScoped(GameMode* current, platform::Ref<M> Mode::*field) {
    // The cast also fails on a null mode, so having no mode at all leads to the scene search as
    // well.
    if (auto* gameplay = dynamic_cast<GameplayGameMode*>(current)) return (gameplay->*field).Get();
    return FindInScene<M>();
}

}  // namespace

void GameManager::Awake() {
    Singleton::Awake();
    Init();
}

void GameManager::Init() {
    // The flag is read only here, so changing ENABLE_DEBUG later has no effect until Init runs
    // again.
    platform::Log::SetEnabled(ENABLE_DEBUG);
    platform::Application::SetTargetFrameRate(kFrameRate);
}

// The engine only sends this to enabled components, so a retired manager stays out of it.
void GameManager::OnApplicationPause(bool paused) {
    PauseGame(paused);
}

void GameManager::ChangeGameMode(GameMode* newGameMode) {
    if (!newGameMode) return;
    // The accessor is used instead of the field, so a mode that is in the scene but not yet cached
    // is finished too.
    if (GameMode* current = CurrentGameMode()) current->FinishGameMode();
    // Switched between the two calls: the old mode finishes while it is still current, and the new
    // one starts with the run-scoped accessors already reading its fields.
    _currentGameMode = newGameMode;
    newGameMode->StartGameMode();
}

void GameManager::ChangeSettings(std::shared_ptr<GameSettings> newSettings) {
    // Null is dropped here because SetSettings would not ignore it: it would clear the cache, and
    // SaveSettings would then reload the stored settings and save those.
    if (newSettings) SetSettings(std::move(newSettings));
}

void GameManager::SaveSettings() {
    if (!_currentGameSetting) _currentGameSetting = GetGameSettingsInstance();
    if (!_currentGameSetting) return;
    // During gameplay this is the mode's own data manager; when that field is empty nothing is
    // stored, and the settings stay in memory only.
    if (auto* dataManager = DataManager())
        dataManager->SaveNewDataByController(DataControllerType::GameSettings,
                                             _currentGameSetting.get());
}

std::shared_ptr<GameSettings> GameManager::GetGameSettingsInstance() {
    // Reads the store on each call; the caching is done by the callers. A game with its own
    // settings type, derived from GameSettings, can override this to load that type.
    return LoadSettingsStatic<GameSettings>(true);
}

void GameManager::PauseGame(bool pause) {
    auto* players = PlayerManager();
    if (!players) return;
    // Pausing is left to the hero's controller, so without a player manager or a controller the
    // request has no effect.
    if (auto* controller = players->PlayerController()) controller->PauseGame(pause);
}

ConfigManager* GameManager::GetConfigManagerInstance() {
    return PlexaRunnerEngine::ConfigManager::Instance();
}

GameMode* GameManager::GetGameModeInstance() {
    return FindInScene<GameMode>();
}

PlayerManager* GameManager::GetPlayerManagerInstance() {
    return PlexaRunnerEngine::PlayerManager::Instance();
}

SoundManager* GameManager::GetSoundManagerInstance() {
    return FindInScene<PlexaRunnerEngine::SoundManager>();
}

DataManager* GameManager::GetDataManagerInstance() {
    // The field is declared on GameMode, yet it is read only when the current mode is a
    // GameplayGameMode; other modes get the scene search.
    return RunScoped(CurrentGameMode(), &GameMode::DataManager);
}

RunnerLODManager* GameManager::GetLODManagerInstance() {
    return RunnerLODManager::Instance();
}

RunnerPerformanceChecker* GameManager::GetPerformanceCheckerInstance() {
    return RunScoped(CurrentGameMode(), &GameplayGameMode::PerformanceChecker);
}

RunnerInstantiateManager* GameManager::GetInstantiateManagerInstance() {
    return RunScoped(CurrentGameMode(), &GameplayGameMode::InstantiateManager);
}

CharacterManager* GameManager::GetCharacterManagerInstance() {
    return PlexaRunnerEngine::CharacterManager::Instance();
}

ModuleGenerator* GameManager::GetModuleGeneratorInstance() {
    return RunScoped(CurrentGameMode(), &GameplayGameMode::ModuleGenerator);
}

ModuleObjectProvider* GameManager::GetModuleObjectProviderInstance() {
    return PlexaRunnerEngine::ModuleObjectProvider::Instance();
}

LevelManager* GameManager::GetLevelManagerInstance() {
    return PlexaRunnerEngine::LevelManager::Instance();
}

ModulesManager* GameManager::GetModulesManagerInstance() {
    return PlexaRunnerEngine::ModulesManager::Instance();
}

StoreManager* GameManager::GetStoreManagerInstance() {
    return PlexaRunnerEngine::StoreManager::Instance();
}

ItemsManager* GameManager::GetItemsManagerInstance() {
    return PlexaRunnerEngine::ItemsManager::Instance();
}

ScoreManager* GameManager::GetScoreManagerInstance() {
    return RunScoped(CurrentGameMode(), &GameplayGameMode::ScoreManager);
}

BoosterManager* GameManager::GetBoosterManagerInstance() {
    return PlexaRunnerEngine::BoosterManager::Instance();
}

GameMode* GameManager::CurrentGameMode() {
    // When the scene holds no mode either, the field stays empty and the next call searches again.
    if (!_currentGameMode) _currentGameMode = GetGameModeInstance();
    return _currentGameMode.Get();
}

void GameManager::SetCurrentGameMode(GameMode* gameMode) {
    // Neither finishes the old mode nor starts the new one, unlike ChangeGameMode. After a null
    // the next read searches the scene.
    _currentGameMode = gameMode;
}

std::shared_ptr<GameSettings> GameManager::Settings() {
    if (!_currentGameSetting) _currentGameSetting = GetGameSettingsInstance();
    return _currentGameSetting;
}

void GameManager::SetSettings(std::shared_ptr<GameSettings> settings) {
    _currentGameSetting = std::move(settings);
    SaveSettings();
}

std::string GameManager::StoredSettingsText() {
    // A static method cannot ask the virtual DataManager accessor, so it searches the scene
    // directly, even while a gameplay mode is current.
    auto* dataManager = FindInScene<PlexaRunnerEngine::DataManager>();
    if (!dataManager) return {};
    // Initialised before its controller is requested, since the settings may be read before
    // anything else has started the data manager.
    dataManager->Init(false);
    DataController* controller = dataManager->GetDataController(DataControllerType::GameSettings);
    if (!controller || !controller->Data()) return {};
    return *controller->Data();
}

}  // namespace PlexaRunnerEngine
