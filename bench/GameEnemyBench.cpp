#include <benchmark/benchmark.h>

#include <string>

#include "EnemyStretch.h"
#include "PlexaRunnerEngine/enemies/EnemyDetectors.h"
#include "PlexaRunnerEngine/enemies/EnemyDetectorsData.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/VortaEnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"

namespace {

using namespace platform;
using PlexaRunnerEngine::EnemyStateEnum;

constexpr size_t kEntries = 3;

// The game's Forest enemies, taken in turn.
const char* const kKinds[] = {"MO_Forest_Enemy_Walker", "MO_Forest_Enemy_Bear",
                              "MO_Forest_Enemy_Flyer",  "MO_Forest_Enemy_Shooter",
                              "MO_Forest_Enemy_Cow",    "MO_Forest_Enemy_Chicken"};

// A packaged enemy in its lane as the modules lay it out (the bear on the lane centre), its
// detector entries topped up to three.
void AddEnemy(int index, PlexaRunnerEngine::PlayerController* hero) {
    const std::string kind = kKinds[index % 6];
    GameObject* root = Object::Instantiate(Resources::LoadTemplate("ModuleObjects/Forest/" + kind));
    const float offset = kind == "MO_Forest_Enemy_Bear" ? 0.f : EnemyStretch::kRootOffset;
    const float y = kind == "MO_Forest_Enemy_Flyer" ? 14.f : 0.f;
    root->transform()->SetPosition(
        {EnemyStretch::kLaneCentres[index % 3] - offset, y,
         EnemyStretch::kFirstEnemyZ + float(index) * EnemyStretch::kSpacing});
    auto* detectors = root->GetComponent<PlexaRunnerEngine::EnemyDetectors>();
    while (detectors->DetectorsData.size() < kEntries)
        detectors->AddNewDetector({5.f, EnemyStateEnum::Idle, true, true});
    // Without a player manager in the scene the enemy is handed its hero.
    root->GetComponent<Vorta::VortaEnemyController>()->Player = hero;
}

// The bare hero on the stretch: taken off the next one to read the game enemies' share.
void BM_GameEnemyStretchWithoutEnemies(benchmark::State& state) {
    EnemyStretch::Run(state, {});
}
BENCHMARK(BM_GameEnemyStretchWithoutEnemies)
    ->Iterations(2560)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Sixty live enemies of the game's mixed kinds, three detector entries each, the hero running
// past them all: one iteration is one engine frame, a lap of the stretch in all.
void BM_GameEnemySixtyOfMixedKinds(benchmark::State& state) {
    EnemyStretch::Run(state, AddEnemy);
}
BENCHMARK(BM_GameEnemySixtyOfMixedKinds)
    ->Iterations(2560)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
