// Feeds controller files, edited structurally, to the animator controller reader. What it reads
// must hold what the animator relies on (every index it stores names an existing parameter or
// state, of the kind its use needs), and an animator then plays it for a few frames with every
// parameter set.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "JsonMutator.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorControllerReader.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace {

using platform::AnimatorController;
using platform::AnimatorStateTransition;
using Type = platform::AnimatorControllerParameterType;

// Built on the first call and never deleted, so all inputs of a run share one engine, its world
// and its active scene. What an input leaves in them is still there for the next, which is why
// Play destroys its object.
platform::Engine& FuzzEngine() {
    static platform::Engine* engine = [] {
        platform::Log::SetEchoEnabled(false);
        // Three parent steps lead from this source file through fuzz and tests to the folder
        // holding resources. The path is the one given to the compiler, so a relative one depends
        // on the working directory.
        auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
        auto* created = new platform::Engine(platform::Engine::Options{root / "resources", {}});
        platform::World& world = created->GetWorld();
        world.SetActiveScene(world.CreateScene("Fuzz", "Scenes/Fuzz", -1));
        return created;
    }();
    return *engine;
}

// A trap ends the process in every build type, where assert would vanish under NDEBUG, and
// libFuzzer keeps the input that caused it.
void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// The count passed as states is that of the transition's own layer, since destination is an index
// within that layer.
void CheckTransition(const AnimatorController& controller, size_t states,
                     const AnimatorStateTransition& transition) {
    // With 3 states, 0 to 2 pass while 3 and -1 trap; in a layer without states no transition can
    // pass.
    Check(transition.destination >= 0 && size_t(transition.destination) < states);
    // NaN compares false with everything, so it traps here too.
    Check(transition.exitTime >= 0.f && transition.duration >= 0.f);
    Check(!transition.conditions.empty() || transition.hasExitTime);
    for (const auto& condition : transition.conditions) {
        // This must come before the next check, which indexes the parameters with no bounds test
        // of its own.
        Check(condition.parameter >= 0 &&
              size_t(condition.parameter) < controller.parameters().size());
        Check(platform::AnimatorControllerReader::Accepts(
            controller.parameters()[size_t(condition.parameter)].type, condition.mode));
    }
}

void CheckController(const AnimatorController& controller) {
    for (const auto& layer : controller.layers()) {
        // In a layer without states the default index is not looked at, whatever its value.
        Check(layer.states.empty() ||
              (layer.defaultState >= 0 && size_t(layer.defaultState) < layer.states.size()));
        for (const auto& transition : layer.anyStateTransitions)
            CheckTransition(controller, layer.states.size(), transition);
        for (const auto& state : layer.states) {
            Check(state->length > 0.f);
            // A negative index counts as having no speed parameter; any other must name a Float.
            Check(state->speedParameter < 0 ||
                  controller.parameters()[size_t(state->speedParameter)].type == Type::Float);
            for (const auto& event : state->events) Check(event.time >= 0.f && event.time <= 1.f);
            for (const auto& transition : state->transitions)
                CheckTransition(controller, layer.states.size(), transition);
        }
    }
}

// Every parameter set from the input, so that conditions go both ways across runs.
void Play(AnimatorController& controller, size_t salt) {
    platform::GameObject* go = platform::GameObject::Create("Animated");
    auto* animator = go->AddComponent<platform::Animator>();
    animator->SetRuntimeAnimatorController(&controller);
    for (const auto& parameter : controller.parameters()) {
        // Chaining the names into the salt gives parameters of one type different values, yet the
        // same text repeats the same run. Overflow just wraps, as size_t is unsigned.
        salt = salt * 31 + std::hash<std::string>()(parameter.name);
        switch (parameter.type) {
            case Type::Trigger:
                if (salt & 1) animator->SetTrigger(parameter.name);
                break;
            case Type::Bool:
                animator->SetBool(parameter.name, salt & 1);
                break;
            case Type::Float:
                // The remainder becomes an int before the subtraction, since 1 - 3 in size_t would
                // wrap to a huge number instead of -2. Values run from -3 to 3.
                animator->SetFloat(parameter.name, float(int(salt % 7) - 3));
                break;
            case Type::Int:
                animator->SetInteger(parameter.name, int(salt % 5) - 2);
                break;
        }
    }
    FuzzEngine().StepFrames(3);
    for (size_t layer = 0; layer < controller.layers().size(); ++layer) {
        // No frame runs between these calls, so each fade is requested before the previous one has
        // had time to advance.
        for (const auto& state : controller.layers()[layer].states)
            animator->CrossFade(state->name, 0.2f, int(layer));
        animator->FinishCurrentState(int(layer));
    }
    FuzzEngine().StepFrames(2);
    // The animator was given the controller's address, so it has to go before the caller's
    // controller does.
    platform::Object::DestroyImmediate(go);
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    return JsonMutator::Mutate(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEngine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto controller = platform::AnimatorControllerReader("Fuzz").Read(text);
    if (!controller) return 0;
    // Checked before playing, so that a bad index stops here with a clear cause rather than
    // somewhere inside the animator.
    CheckController(*controller);
    Play(*controller, std::hash<std::string>()(text));
    return 0;
}
