#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/loop/EngineSystem.h"
#include "platform/loop/RoutineScheduler.h"

namespace platform {

class Component;

// The frame loop and the owner of the world, the routines and the engine systems. One engine
// is current at a time; the static engine API (Time, scene search, Destroy...) works on it.
class Engine {
  public:
    struct Options {
        std::filesystem::path resources;
        std::filesystem::path dataFolder;
        // Headless runs wait for web replies each frame; a windowed one does not.
        bool headless = true;
    };

    Engine();
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    const Options& options() const { return options_; }
    World& GetWorld() { return *world_; }
    RoutineScheduler& Routines() { return routines_; }

    template <class T>
    T* GetSystem() const {
        for (const auto& system : systems_)
            if (auto* t = dynamic_cast<T*>(system.get())) return t;
        return nullptr;
    }

    // One frame: input, fixed steps, Update, routines, animation, LateUpdate, render, GUI,
    // end-of-frame routines, deferred destruction, scene changes and preference writes.
    void Step();
    void StepFrames(int frames);
    // Steps until `seconds` more of unscaled game time have passed.
    void StepSeconds(double seconds);

    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);
    // OnApplicationQuit to every component and system; the loop's owner stops after it.
    void RaiseApplicationQuit();

    using SystemFactory = std::function<std::unique_ptr<EngineSystem>()>;
    static bool RegisterSystem(int order, SystemFactory factory);

    // Runs one lifecycle message; an exception is logged with the object's name.
    template <class F>
    static void SafeCall(Component* component, const char* message, F&& call) {
        Guarded([component] { return component->name(); }, message, call);
    }
    // The same for a notice no component sends (a scene load's), logged with `sender`.
    template <class F>
    static void SafeCall(const char* sender, const char* message, F&& call) {
        Guarded([sender] { return std::string(sender); }, message, call);
    }

  private:
    template <class Name, class F>
    static void Guarded(const Name& name, const char* message, F& call) {
        try {
            call();
        } catch (const std::exception& e) {
            LogException(name(), message, e.what());
        } catch (...) {
            LogException(name(), message, "unknown exception");
        }
    }
    static void LogException(const std::string& name, const char* message, const char* what);
    // Sends a message to every enabled component of `which` loop list, in order; components
    // enabled meanwhile wait for the next pass.
    template <class F>
    void ForEachEnabled(LoopMessage which, const char* message, bool startedOnly, F&& send) {
        const auto& list = world_->LoopList(which);
        const size_t count = list.size();
        ++passDepth_;
        for (size_t i = 0; i < count; ++i) {
            Component* c = list[i];
            if (c && (!startedOnly || c->IsStarted())) SafeCall(c, message, [&] { send(c); });
        }
        // Slots emptied meanwhile are dropped only once no pass walks the list.
        if (--passDepth_ == 0) world_->CompactLoopLists();
    }
    template <class F>
    void ForEachSystem(F&& f) {
        for (auto& system : systems_) f(*system);
    }

    Options options_;
    RoutineScheduler routines_;
    std::unique_ptr<World> world_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    Engine* previous_;
    bool quitRaised_ = false;
    int passDepth_ = 0;
};

}  // namespace platform

// Registers an engine system, created by every engine; lower orders run first.
#define PLATFORM_ENGINE_SYSTEM(SystemClass, Order)                                         \
    [[maybe_unused]] static const bool PLATFORM_SYSTEM_CONCAT(platformSystem_, __LINE__) = \
        ::platform::Engine::RegisterSystem(Order, [] { return std::make_unique<SystemClass>(); })
#define PLATFORM_SYSTEM_CONCAT_INNER(a, b) a##b
#define PLATFORM_SYSTEM_CONCAT(a, b) PLATFORM_SYSTEM_CONCAT_INNER(a, b)
