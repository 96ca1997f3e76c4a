/*
 * Runs the frame loop. Construction makes the engine current, resets the shared static state, then
 * creates the world and the registered systems; Step takes them through one frame in a fixed
 * order. Component messages go through SafeCall, so a component that throws is logged and the next
 * ones still run, while system hooks are called without that guard. Engines nest: each remembers
 * the one that was current before it and puts it back when destroyed.
 */
#include "platform/loop/Engine.h"

#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/log/Log.h"
#include "platform/loop/Application.h"
#include "platform/loop/Gui.h"
#include "platform/loop/Time.h"
#include "platform/text/Clock.h"
#include "platform/ui/Screen.h"

namespace platform {
namespace {

Engine*& CurrentEngine() {
    static Engine* current = nullptr;
    return current;
}

// A function-local static, because systems register during static initialisation, whose order
// across source files isn't fixed. Equal orders keep their registration order.
std::multimap<int, Engine::SystemFactory>& SystemFactories() {
    static std::multimap<int, Engine::SystemFactory> factories;
    return factories;
}

}  // namespace

bool Engine::RegisterSystem(int order, SystemFactory factory) {
    SystemFactories().emplace(order, std::move(factory));
    return true;
}

Engine::Engine() : Engine(Options()) {}

Engine::Engine(Options options) : options_(std::move(options)), previous_(CurrentEngine()) {
    // Set first, so that code run by the world's constructor or a system factory already finds
    // this engine through Current().
    CurrentEngine() = this;
    Time::Reset();
    Application::Reset(options_.dataFolder.string());
    Debug::Reset();
    Screen::Reset();
    // The local clock advances with game time, so headless runs see days pass deterministically.
    Clock::SetElapsedSource([] { return Time::unscaledTime(); });
    world_ = std::make_unique<World>();
    for (auto& [order, factory] : SystemFactories()) systems_.push_back(factory());
    // A second pass, once every system exists, so OnEngineStart can find any other system with
    // GetSystem whatever their order.
    ForEachSystem([this](EngineSystem& s) { s.OnEngineStart(*this); });
}

Engine::~Engine() {
    // Routine frames may hold pointers into the world: they go first, without resuming.
    routines_.Clear();
    // The world goes before the systems, so components being torn down can still reach them
    // through the current engine.
    world_.reset();
    systems_.clear();
    Clock::SetElapsedSource({});
    CurrentEngine() = previous_;
}

Engine& Engine::Current() {
    // Needs a current engine, as the pointer isn't checked; use TryCurrent where there may be
    // none.
    return *CurrentEngine();
}
Engine* Engine::TryCurrent() {
    return CurrentEngine();
}

void Engine::LogException(const std::string& name, const char* message, const char* what) {
    // For example, "[Update] Player: out of range" for an object named Player.
    Log::Write(LogType::Exception, std::string("[") + message + "] " + name + ": " + what);
}

void Engine::Step() {
    ForEachSystem([](EngineSystem& s) { s.BeforeFrame(); });
    // The step comes from the frame rate, not from a wall clock: at 30 it is 1/30 s however long
    // the frame really took.
    Time::BeginFrame(1.0 / Application::EffectiveFrameRate());
    ForEachSystem([](EngineSystem& s) { s.OnFrameBegin(); });

    world_->RunPendingStarts();
    while (Time::FixedStepDue()) {
        Time::BeginFixedStep();
        ForEachEnabled(LoopMessage::FixedUpdate, "FixedUpdate", true,
                       [](Component* c) { c->FixedUpdate(); });
        ForEachSystem([](EngineSystem& s) { s.OnFixedStep(); });
        Time::EndFixedStep();
    }

    // Run again for components that appeared during the fixed steps: the Update pass skips those
    // not yet started, so they would miss this frame.
    world_->RunPendingStarts();
    ForEachEnabled(LoopMessage::Update, "Update", true, [](Component* c) { c->Update(); });
    routines_.RunAfterUpdate();
    ForEachSystem([](EngineSystem& s) { s.OnAfterUpdate(); });
    ForEachEnabled(LoopMessage::LateUpdate, "LateUpdate", true,
                   [](Component* c) { c->LateUpdate(); });
    ForEachSystem([](EngineSystem& s) { s.OnRender(); });
    Gui::BeginPass();
    ForEachEnabled(LoopMessage::OnGUI, "OnGUI", true, [](Component* c) { c->OnGUI(); });
    routines_.RunEndOfFrame();

    world_->ProcessDestroyQueue(Time::time());
    ForEachSystem([](EngineSystem& s) { s.OnEndOfFrame(); });
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Engine::StepSeconds(double seconds) {
    // The small slack absorbs rounding: thirty steps of 1/30 s may add up to just under 1, which
    // would otherwise cost an extra frame. Zero or negative seconds step nothing.
    const double end = Time::unscaledTime() + seconds - 1e-9;
    while (Time::unscaledTime() < end) Step();
}

void Engine::SetApplicationPaused(bool paused) {
    Application::SetPaused(paused);
    // The flag is already set when the message goes out, and components that haven't started get
    // it too.
    ForEachEnabled(LoopMessage::Any, "OnApplicationPause", false,
                   [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::SetApplicationFocused(bool focused) {
    Application::SetFocused(focused);
    ForEachEnabled(LoopMessage::Any, "OnApplicationFocus", false,
                   [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Engine::RaiseApplicationQuit() {
    if (quitRaised_) return;
    // Set before anything is sent, so a component that raises quit again from its own handler
    // returns at once and each handler pass runs a single time.
    quitRaised_ = true;
    Application::SetQuitting();
    ForEachEnabled(LoopMessage::Any, "OnApplicationQuit", false,
                   [](Component* c) { c->OnApplicationQuit(); });
    ForEachSystem([](EngineSystem& s) { s.OnApplicationQuit(); });
}

}  // namespace platform
