#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "PlexaRunnerEngine/enemies/EnemyDetectors.h"
#include "PlexaRunnerEngine/enemies/EnemyDetectorsData.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/VortaEnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/loop/Application.h"
#include "platform/loop/Engine.h"

namespace {

using namespace platform;
using PlexaRunnerEngine::EnemyStateEnum;

constexpr int kEnemies = 60;
constexpr size_t kEntries = 3;
constexpr float kSpacing = 10.f;
constexpr float kHeroStep = 0.25f;  // 10 m/s at 40 frames a second
constexpr float kFirstEnemyZ = 40.f;
constexpr float kLap = kFirstEnemyZ + kEnemies * kSpacing;
constexpr float kLaneCentres[] = {4.5f, 7.5f, 10.5f};
constexpr float kRootOffset = 1.5f;

// The game's Forest enemies, taken in turn.
const char* const kKinds[] = {"MO_Forest_Enemy_Walker", "MO_Forest_Enemy_Bear",
                              "MO_Forest_Enemy_Flyer",  "MO_Forest_Enemy_Shooter",
                              "MO_Forest_Enemy_Cow",    "MO_Forest_Enemy_Chicken"};

// A packaged enemy in its lane as the modules lay it out (the bear on the lane centre), its
// detector entries topped up to three.
void AddEnemy(int index, PlexaRunnerEngine::PlayerController* hero) {
    const std::string kind = kKinds[index % 6];
    GameObject* root = Object::Instantiate(Resources::LoadTemplate("ModuleObjects/Forest/" + kind));
    const float offset = kind == "MO_Forest_Enemy_Bear" ? 0.f : kRootOffset;
    const float y = kind == "MO_Forest_Enemy_Flyer" ? 14.f : 0.f;
    root->transform()->SetPosition(
        {kLaneCentres[index % 3] - offset, y, kFirstEnemyZ + float(index) * kSpacing});
    auto* detectors = root->GetComponent<PlexaRunnerEngine::EnemyDetectors>();
    while (detectors->DetectorsData.size() < kEntries)
        detectors->AddNewDetector({5.f, EnemyStateEnum::Idle, true, true});
    // Without a player manager in the scene the enemy is handed its hero.
    root->GetComponent<Vorta::VortaEnemyController>()->Player = hero;
}

// The hero runs the stretch again and again; each lap every enemy's entries are armed anew.
void RunStretch(benchmark::State& state, bool withEnemies) {
    Log::SetEchoEnabled(false);
    Engine engine(Engine::Options{VORTA_RESOURCES, {}});
    Application::SetTargetFrameRate(40);
    GameObject* hero = GameObject::Create("hero");
    auto* controller = hero->AddComponent<PlexaRunnerEngine::PlayerController>();
    controller->Data.ActualLane = 1;
    if (withEnemies)
        for (int i = 0; i < kEnemies; ++i) AddEnemy(i, controller);
    std::vector<PlexaRunnerEngine::EnemyDetectors*> detectors =
        World::Current().FindObjectsOfType<PlexaRunnerEngine::EnemyDetectors>();
    float z = 0.f;
    for (auto _ : state) {
        z += kHeroStep;
        if (z > kLap) {
            z = 0.f;
            for (auto* entries : detectors) entries->RestoreDetectorsData();
        }
        hero->transform()->SetPosition({7.5f, 1.08f, z});
        engine.StepFrames(1);
    }
}

// The bare hero on the stretch: taken off the next one to read the game enemies' share.
void BM_GameEnemyStretchWithoutEnemies(benchmark::State& state) {
    RunStretch(state, false);
}
BENCHMARK(BM_GameEnemyStretchWithoutEnemies)
    ->Iterations(2560)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Sixty live enemies of the game's mixed kinds, three detector entries each, the hero running
// past them all: one iteration is one engine frame, a lap of the stretch in all.
void BM_GameEnemySixtyOfMixedKinds(benchmark::State& state) {
    RunStretch(state, true);
}
BENCHMARK(BM_GameEnemySixtyOfMixedKinds)
    ->Iterations(2560)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
