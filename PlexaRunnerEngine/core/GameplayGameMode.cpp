/*
 * Starts and ends a run. The start finds the scene managers, initialises the data manager, then
 * the scene managers, then those held by the registry, and last prepares the module generator and,
 * if asked, a level. A manager that is not found is skipped, so a scene may leave some out. The
 * finish raises its event and then ends the LOD process that the start began.
 */
#include "PlexaRunnerEngine/core/GameplayGameMode.h"

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/core/StoreManager.h"
#include "PlexaRunnerEngine/track/LevelManager.h"
#include "PlexaRunnerEngine/track/ModuleGenerator.h"
#include "PlexaRunnerEngine/track/ModulesManager.h"
#include "PlexaRunnerEngine/track/RunnerInstantiateManager.h"
#include "PlexaRunnerEngine/track/RunnerLODManager.h"
#include "PlexaRunnerEngine/track/RunnerPerformanceChecker.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::GameplayGameMode, "PlexaRunnerEngine.GameplayGameMode") {
    using PlexaRunnerEngine::GameplayGameMode;
    type.Field("ScoreManager", &GameplayGameMode::ScoreManager);
    type.Field("ModuleGenerator", &GameplayGameMode::ModuleGenerator);
    type.Field("InstantiateManager", &GameplayGameMode::InstantiateManager);
    type.Field("SoundManager", &GameplayGameMode::SoundManager);
    type.Field("PerformanceChecker", &GameplayGameMode::PerformanceChecker);
    type.Field("AutoInitLevel", &GameplayGameMode::AutoInitLevel);
    type.Field("DefaultLevelId", &GameplayGameMode::DefaultLevelId);
    type.Field("LevelIdToInit", &GameplayGameMode::LevelIdToInit);
}

namespace PlexaRunnerEngine {

void GameplayGameMode::StartGameMode() {
    LoadControllers();
    InitControllers();
    InitModuleGenerator();
    // Raised last, so listeners find the managers initialised and an automatic level already
    // requested.
    RaiseOnGameModeStarted();
}

void GameplayGameMode::FinishGameMode() {
    // The event goes out before the LOD process is told to finish.
    RaiseOnGameModeFinished();
    if (auto* lod = RunnerLODManager::Instance()) lod->FinishLODProcess();
}

void GameplayGameMode::LoadControllers() {
    GameMode::LoadControllers();
    FindWhenEmpty(ScoreManager);
    FindWhenEmpty(ModuleGenerator);
    FindWhenEmpty(InstantiateManager);
    FindWhenEmpty(SoundManager);
    FindWhenEmpty(PerformanceChecker);
}

void GameplayGameMode::InitControllers() {
    // The base initialises the data manager first, because the item and player managers read their
    // text through it.
    GameMode::InitControllers();
    InitSceneManagers();
    InitRegistryManagers();
}

void GameplayGameMode::InitModuleGenerator() {
    auto* generator = ModuleGenerator.Get();
    if (!generator) return;
    generator->Init(false);
    // Without AutoInitLevel the generator is initialised but no level is chosen here.
    if (!AutoInitLevel) return;
    // The fallback is written into the field and stays there: with LevelIdToInit empty and
    // DefaultLevelId at "L_Test", both hold "L_Test" afterwards and that level is initialised.
    if (LevelIdToInit.empty()) LevelIdToInit = DefaultLevelId;
    generator->InitLevel(LevelIdToInit);
}

void GameplayGameMode::InitSceneManagers() {
    if (auto* score = ScoreManager.Get()) score->Init(true);
    if (auto* generator = ModuleGenerator.Get()) generator->Init(true);
    if (auto* cache = InstantiateManager.Get()) cache->Init();
    if (auto* sound = SoundManager.Get()) sound->Init();
    if (auto* checker = PerformanceChecker.Get()) checker->Init();
}

void GameplayGameMode::InitRegistryManagers() {
    GameManager* registry = GameManager::Instance();
    if (!registry) return;
    // The player manager comes after the item and character managers, whose catalogues it looks up
    // when adding items and characters.
    if (auto* levels = registry->LevelManager()) levels->Init(true);
    if (auto* modules = registry->ModulesManager()) modules->Init(true);
    if (auto* items = registry->ItemsManager()) items->Init(true);
    if (auto* characters = registry->CharacterManager()) characters->Init(true);
    if (auto* store = registry->StoreManager()) store->Init(true);
    if (auto* players = registry->PlayerManager()) players->Init(true);
    if (auto* lod = registry->LODManager()) {
        lod->Init(true);
        lod->StartLODProcess();
    }
}

}  // namespace PlexaRunnerEngine
