#include "PlexaRunnerEngine/core/GameMode.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::GameMode, "PlexaRunnerEngine.GameMode") {
    using PlexaRunnerEngine::GameMode;
    type.Field("GameModeType", &GameMode::GameModeType);
    type.Field("DataManager", &GameMode::DataManager);
    type.Field("ForceDataManagerInit", &GameMode::ForceDataManagerInit);
    type.Field("TrackWidth", &GameMode::TrackWidth);
    type.Field("AtlasToLoad", &GameMode::AtlasToLoad);
}

namespace PlexaRunnerEngine {

platform::Event<GameMode*> GameMode::OnGameModeStarted;
platform::Event<GameMode*> GameMode::OnGameModeFinished;

void GameMode::Init() {
    if (GameManager* registry = GameManager::Instance()) registry->ChangeGameMode(this);
}

void GameMode::StartGameMode() {
    LoadControllers();
    InitControllers();
}

void GameMode::FinishGameMode() {
    RaiseOnGameModeFinished();
}

void GameMode::LoadControllers() {
    FindWhenEmpty(DataManager);
}

void GameMode::InitControllers() {
    if (auto* dataManager = DataManager.Get()) dataManager->Init(ForceDataManagerInit);
}

void GameMode::RaiseOnGameModeStarted() {
    OnGameModeStarted.Raise(this);
}

void GameMode::RaiseOnGameModeFinished() {
    OnGameModeFinished.Raise(this);
}

}  // namespace PlexaRunnerEngine
