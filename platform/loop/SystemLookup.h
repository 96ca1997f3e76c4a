#pragma once

#include "platform/loop/Engine.h"

namespace platform {

// The current engine's system of type T, found by a cast over the engine's systems once per
// engine instead of at every call. While the engine is still making its systems the lookup
// answers none and keeps nothing. The system calls Forget when it is destroyed, so an engine
// made later at the same address never gets a freed system.
template <class T>
class SystemLookup {
  public:
    static T* Current() {
        Engine* engine = Engine::TryCurrent();
        Last& last = LastFound();
        if (engine && engine != last.engine) {
            if (T* system = engine->GetSystem<T>()) last = {engine, system};
        }
        return engine && engine == last.engine ? last.system : nullptr;
    }
    static void Forget(const T* system) {
        if (LastFound().system == system) LastFound() = {};
    }

  private:
    struct Last {
        Engine* engine = nullptr;
        T* system = nullptr;
    };
    static Last& LastFound() {
        static Last last;
        return last;
    }
};

}  // namespace platform
