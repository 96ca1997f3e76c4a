#include <benchmark/benchmark.h>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace {

using namespace platform;

// A looping run with two footsteps a play and a trigger to a jump that plays out: what the
// hero and every animated track object step each frame.
constexpr const char* kController = R"({
  "parameters": [{"name": "Jump", "type": "Trigger"}],
  "layers": [{"states": [
    {"name": "Run", "loop": true, "length": 0.5,
     "events": [{"time": 0.25, "function": "Step"}, {"time": 0.75, "function": "Step"}],
     "transitions": [{"to": "Jump", "conditions": [{"parameter": "Jump"}], "duration": 0.1}]},
    {"name": "Jump", "length": 0.6, "transitions": [{"to": "Run", "hasExitTime": true}]}
  ]}]
})";

class Feet : public Behaviour {
    PLATFORM_TYPE(Feet, Behaviour)
    void Step() { ++steps; }
    int steps = 0;
};

}  // namespace

PLATFORM_REGISTER(Feet, "Bench.Feet") {
    type.Method("Step", &Feet::Step);
}

namespace {

// One frame of 200 animators; a fifth of them are told to jump each frame.
void BM_Step200Animators(benchmark::State& state) {
    Log::SetEchoEnabled(false);
    Engine engine;
    auto controller = AnimatorControllerReader("bench").Read(kController);
    std::vector<Animator*> animators;
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("animated");
        go->AddComponent<Feet>();
        animators.push_back(go->AddComponent<Animator>());
        animators.back()->SetRuntimeAnimatorController(controller.get());
    }
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < 40; ++i) animators[(frame * 40 + i) % 200]->SetTrigger("Jump");
        engine.Step();
        ++frame;
    }
}
BENCHMARK(BM_Step200Animators);

}  // namespace
