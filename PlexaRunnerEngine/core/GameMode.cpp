/*
 * Base behaviour for the phases of the application. A waking mode hands itself to the registry;
 * its start finds its managers and then initialises them through virtual calls, so a derived mode
 * can extend either half. The finish only raises the shared static event. On being enabled, a mode
 * clears its duplicates off the object before it binds events.
 */
#include "PlexaRunnerEngine/core/GameMode.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/MissingLookup.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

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

void GameMode::OnEnable() {
    RemoveCopiesNotYetAwake();
    BindEvents();
}

void GameMode::StartGameMode() {
    // Finding comes first, since InitControllers skips a reference that is still empty.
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

// Only MissingLookup is caught; other exceptions pass on to the caller.
void GameMode::StartStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const platform::MissingLookup& missing) {
        platform::Log::Error("[GameMode] " + GetType().Name() +
                             " skips a step of its start: " + missing.what());
    }
}

void GameMode::StartSteps(std::initializer_list<std::function<void()>> steps) {
    for (const std::function<void()>& step : steps) StartStep(step);
}

void GameMode::RemoveCopiesNotYetAwake() {
    std::vector<platform::Component*> copies;
    // Types are compared by address, so a mode of a derived class is not a copy. With three of one
    // type on an object, the first enabled removes the other two if neither is awake; one already
    // awake stays.
    for (const auto& component : gameObject()->components())
        if (component.get() != this && &component->GetType() == &GetType() && !component->IsAwake())
            copies.push_back(component.get());
    if (copies.empty()) return;
    platform::Log::Warning("[GameMode] " + gameObject()->name() + ": " +
                           std::to_string(copies.size()) + " more " + GetType().Name() +
                           " removed, one mode runs per object");
    // Destroyed only after the walk, which would otherwise run over a list that is being changed.
    for (platform::Component* copy : copies) platform::Object::DestroyImmediate(copy);
}

}  // namespace PlexaRunnerEngine
