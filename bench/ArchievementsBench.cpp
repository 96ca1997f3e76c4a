#include <benchmark/benchmark.h>

#include <memory>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/aliens/TransformationManager.h"
#include "game/flow/AppConfigData.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaDataControllerType.h"
#include "game/hero/VortaJumpPlayerState.h"
#include "game/hero/VortaPlayerJumpController.h"
#include "game/progression/ArchievementsDataController.h"
#include "game/progression/ArchievementsManager.h"
#include "game/progression/FlyAchievementController.h"
#include "game/track/GateModuleObject.h"
#include "game/track/VortaCoin.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace {

using namespace platform;

// What the eleven achievement trackers add to a frame of a 10-minute run at 40 frames a second,
// over the packaged catalogue: every frame the hero's metres and the flight timer's tick, a coin
// every tenth frame, a jump every eightieth with what it passed on landing, a gate every 400th
// frame, and the flying alien for half of every 400 frames. One iteration is one frame's reports.
void BM_AchievementTrackersOfAFrame(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    Engine engine(Engine::Options{VORTA_RESOURCES, {}});
    GameObject* holder = GameObject::Create("DataManager");
    holder->AddComponent<PlexaRunnerEngine::DataManager>();
    GameObject* catalogue = GameObject::Create("Archievements");
    catalogue->transform()->SetParent(holder->transform(), false);
    catalogue->AddComponent<Vorta::ArchievementsDataController>()->ControllerType =
        static_cast<int>(Vorta::VortaDataControllerType::Archievements);
    auto app = std::make_shared<Vorta::AppConfigData>();
    app->achievementsEnabled = true;
    if (auto* config = Vorta::VortaConfigManager::Instance()) config->AppConfig = app;
    auto* achievements = Vorta::ArchievementsManager::Instance();
    if (achievements) achievements->Init(false);
    auto trackers = World::Current().FindObjectsOfType<Vorta::ArchievementController>();
    auto flights = World::Current().FindObjectsOfType<Vorta::FlyAchievementController>();
    if (trackers.size() != 11 || flights.size() != 1) {
        state.SkipWithError("trackers not built");
        return;
    }
    Vorta::FlyAchievementController* flight = flights.front();
    GameObject* alien = GameObject::Create("Buzzmire");
    auto* buzzmire = alien->AddComponent<PlexaRunnerEngine::GameCharacter>();
    buzzmire->Id = "Buzzmire";

    int frame = 0;
    for (auto _ : state) {
        ++frame;
        PlexaRunnerEngine::PlayerController::OnMetersUpdated.Raise(float(frame) * 0.25f);
        flight->Update();
        if (frame % 10 == 0) Vorta::VortaCoin::OnCoinCollected.Raise();
        if (frame % 80 == 0) Vorta::VortaJumpPlayerState::OnJumpStarted.Raise();
        if (frame % 80 == 40) {
            Vorta::VortaPlayerJumpController::OnJumpObstacles.Raise(1);
            Vorta::VortaPlayerJumpController::OnJumpEnemies.Raise(0);
        }
        if (frame % 400 == 0) {
            Vorta::GateModuleObject::OnGateActivated.Raise();
            Vorta::TransformationManager::OnTransformationStart.Raise(buzzmire);
        }
        if (frame % 400 == 200) Vorta::TransformationManager::OnTransformationEnds.Raise(buzzmire);
    }
}
BENCHMARK(BM_AchievementTrackersOfAFrame)
    ->Iterations(24000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
