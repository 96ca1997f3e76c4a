#include <benchmark/benchmark.h>

#include "EnemyStretch.h"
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
#include "platform/physics/BoxCollider.h"

namespace {

using namespace platform;
using PlexaRunnerEngine::EnemyStateEnum;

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
        {EnemyStretch::kLaneCentres[index % 3] - EnemyStretch::kRootOffset, 0.f,
         EnemyStretch::kFirstEnemyZ + float(index) * EnemyStretch::kSpacing});
    Child("Enemy", root);
    root->AddComponent<BoxCollider>()->SetCenter({EnemyStretch::kRootOffset, 1.f, 0.f});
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

// The bare hero on the stretch: taken off the next one to read the enemies' share of a frame.
void BM_EnemyStretchWithoutEnemies(benchmark::State& state) {
    EnemyStretch::Run(state, {});
}
BENCHMARK(BM_EnemyStretchWithoutEnemies)
    ->Iterations(2560)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Sixty live framework enemies, three detector entries each, the hero running past them all:
// one iteration is one engine frame, a lap of the stretch in all.
void BM_SixtyEnemiesWithThreeDetectorEntries(benchmark::State& state) {
    EnemyStretch::Run(state, AddEnemy);
}
BENCHMARK(BM_SixtyEnemiesWithThreeDetectorEntries)
    ->Iterations(2560)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
