#include <benchmark/benchmark.h>

#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace {

using namespace platform;

// A burst of taps, each on a finger of its own and all due at once, injected and then played
// out frame by frame: the cost should grow with the count, not with its square.
void BM_TapBurstInjectedAndDelivered(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    const int taps = int(state.range(0));
    for (auto _ : state) {
        Engine engine;
        InputSystem* input = InputSystem::Current();
        for (int i = 0; i < taps; ++i) {
            const int finger = input->FreeFingerId();
            const Vector2 at(float(i % 1080), 960.f);
            input->Schedule(0.0, {InputEvent::Kind::Touch, finger, TouchPhase::Began, at, {}});
            input->Schedule(0.0, {InputEvent::Kind::Touch, finger, TouchPhase::Ended, at, {}});
        }
        engine.StepFrames(3);
        benchmark::DoNotOptimize(input->touches().size());
    }
    state.SetComplexityN(taps);
}
BENCHMARK(BM_TapBurstInjectedAndDelivered)
    ->RangeMultiplier(4)
    ->Range(1250, 20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
