/*
 * Times three costs of the engine core: finding objects by type, stepping idle behaviours and
 * stepping waiting routines. Each benchmark turns off the log echo, fills a fresh engine with
 * objects before its timed loop, and then repeats a single call, so building the scene stays out
 * of the figure.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Behaviour.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace {

using namespace platform;

class Idle : public Behaviour {
    PLATFORM_TYPE(Idle, Behaviour)
    void Update() override {}
};

class Rare : public Behaviour {
    PLATFORM_TYPE(Rare, Behaviour)
};

class Sleeper : public Behaviour {
    PLATFORM_TYPE(Sleeper, Behaviour)
    Routine Sleep() {
        // A million seconds is over eleven days of game time, so the wait does not run out during
        // the benchmark and a frame carries the waiting routines without resuming them.
        for (;;) co_await WaitForSeconds{1e6};
    }
};

// Search by type costs the matches, not the objects: 10 matches among 10,000 objects.
void BM_FindObjectsOfTypeAmong10000(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    Engine engine;
    for (int i = 0; i < 10000; ++i) {
        GameObject* go = GameObject::Create("o");
        // True for 0, 1000 and so on up to 9000, which gives the ten matches.
        if (i % 1000 == 0)
            go->AddComponent<Rare>();
        else
            go->AddComponent<Idle>();
    }
    for (auto _ : state) benchmark::DoNotOptimize(engine.GetWorld().FindObjectsOfType<Rare>());
}
BENCHMARK(BM_FindObjectsOfTypeAmong10000);

// One headless frame with 1,000 behaviours that do nothing.
void BM_FrameWith1000IdleBehaviours(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    Engine engine;
    for (int i = 0; i < 1000; ++i) GameObject::Create("idle")->AddComponent<Idle>();
    // One untimed frame first, so work done only on the first frame after creation is not
    // measured.
    engine.Step();
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_FrameWith1000IdleBehaviours);

// One frame with 10,000 live routines waiting on timers.
void BM_FrameWith10000TimerRoutines(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    Engine engine;
    auto* owner = GameObject::Create("sleepers")->AddComponent<Sleeper>();
    for (int i = 0; i < 10000; ++i) owner->StartRoutine(owner->Sleep());
    // Steps once untimed, with all the routines already started.
    engine.Step();
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_FrameWith10000TimerRoutines);

}  // namespace
