#include <benchmark/benchmark.h>

#include <vector>

#include "PlexaRunnerEngine/enemies/EnemyAdvanceState.h"
#include "PlexaRunnerEngine/enemies/EnemyAttackState.h"
#include "PlexaRunnerEngine/enemies/EnemyConfig.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/enemies/EnemyDetectors.h"
#include "PlexaRunnerEngine/enemies/EnemyPrepareToAttackState.h"
#include "PlexaRunnerEngine/enemies/EnemyReadyState.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/enemies/EnemyStatesFactory.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/loop/Application.h"
#include "platform/loop/Engine.h"
#include "platform/physics/BoxCollider.h"

namespace {

using namespace platform;
using PlexaRunnerEngine::EnemyStateEnum;

constexpr int kEnemies = 60;
constexpr float kSpacing = 10.f;
constexpr float kHeroStep = 0.25f;  // 10 m/s at 40 frames a second
constexpr float kFirstEnemyZ = 40.f;
constexpr float kLap = kFirstEnemyZ + kEnemies * kSpacing;
constexpr float kLaneCentres[] = {4.5f, 7.5f, 10.5f};
constexpr float kRootOffset = 1.5f;

GameObject* Child(const char* name, GameObject* parent) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform());
    return child;
}

template <class State>
void AddTemplate(PlexaRunnerEngine::EnemyStatesFactory* factory, int id) {
    GameObject* holder = Child("StateTemplate", factory->gameObject());
    holder->SetActive(false);
    auto* state = holder->AddComponent<State>();
    state->Id = id;
    factory->EnemyStatesList.emplace_back(state);
}

// A framework enemy as its templates lay one out: the model as its first child, the box on the
// lane centre, the states it wakes into kept as inactive templates, three detector entries that
// bring it forward, turn it to the hero and attack.
void AddEnemy(int index, PlexaRunnerEngine::PlayerController* hero) {
    GameObject* root = GameObject::Create("enemy");
    root->SetActive(false);
    root->transform()->SetPosition(
        {kLaneCentres[index % 3] - kRootOffset, 0.f, kFirstEnemyZ + float(index) * kSpacing});
    Child("Enemy", root);
    root->AddComponent<BoxCollider>()->SetCenter({kRootOffset, 1.f, 0.f});
    auto* factory = root->AddComponent<PlexaRunnerEngine::EnemyStatesFactory>();
    factory->StateParent = Child("States", root);
    AddTemplate<PlexaRunnerEngine::EnemyReadyState>(factory, EnemyStateEnum::Idle);
    AddTemplate<PlexaRunnerEngine::EnemyAdvanceState>(factory, EnemyStateEnum::Advance);
    AddTemplate<PlexaRunnerEngine::EnemyPrepareToAttackState>(factory,
                                                              EnemyStateEnum::PrepareToAttack);
    AddTemplate<PlexaRunnerEngine::EnemyAttackState>(factory, EnemyStateEnum::Attack);
    auto* enemy = root->AddComponent<PlexaRunnerEngine::EnemyController>();
    enemy->EnemyConfig = root->AddComponent<PlexaRunnerEngine::EnemyConfig>();
    enemy->EnemyConfig->AdvanceSpeed = 2.f;
    enemy->EnemyStatesFactory = factory;
    root->AddComponent<PlexaRunnerEngine::EnemyDetectors>()->DetectorsData = {
        {30.f, EnemyStateEnum::Advance, true, true},
        {20.f, EnemyStateEnum::PrepareToAttack, true, true},
        {15.f, EnemyStateEnum::Attack, true, true}};
    root->SetActive(true);
    // Without a player manager in the scene the enemy is handed its hero.
    enemy->Player = hero;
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

// The bare hero on the stretch: taken off the next one to read the enemies' share of a frame.
void BM_EnemyStretchWithoutEnemies(benchmark::State& state) {
    RunStretch(state, false);
}
BENCHMARK(BM_EnemyStretchWithoutEnemies)
    ->Iterations(2560)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Sixty live framework enemies, three detector entries each, the hero running past them all:
// one iteration is one engine frame, a lap of the stretch in all.
void BM_SixtyEnemiesWithThreeDetectorEntries(benchmark::State& state) {
    RunStretch(state, true);
}
BENCHMARK(BM_SixtyEnemiesWithThreeDetectorEntries)
    ->Iterations(2560)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
