#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace PlexaRunnerEngine {
class PlayerController;
}

// The enemy benchmarks' stretch: sixty enemies ten metres apart on the three lanes, the hero
// running past them at 10 m/s, one engine frame per iteration; at the end of each lap every
// enemy's detector entries are armed anew. Without an enemy maker the stretch is bare, to be
// taken off the figure with enemies.
class EnemyStretch {
  public:
    static constexpr int kEnemies = 60;
    static constexpr float kSpacing = 10.f;
    static constexpr float kFirstEnemyZ = 40.f;
    static constexpr float kLaneCentres[] = {4.5f, 7.5f, 10.5f};
    // Enemy roots stand this far left of their lane centre, their attack point on it.
    static constexpr float kRootOffset = 1.5f;

    // Places enemy `index` of the stretch, handed the hero it is to watch.
    using EnemyMaker = std::function<void(int index, PlexaRunnerEngine::PlayerController* hero)>;

    static void Run(benchmark::State& state, const EnemyMaker& makeEnemy);
};
