#pragma once

#include <string>

#include "game/services/FindHelper.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/log/Log.h"

namespace Vorta {

// Base of the scene objects that are reached from anywhere as the one instance of their
// type. The instance is looked up in the loaded scenes on first access (FindHelper) and kept;
// a lookup that finds none logs, returns none and caches nothing, so a later access looks
// again. Destroying an instance, or quitting, forgets the kept one.
template <class T>
class MonoSingleton : public platform::Behaviour {
    PLATFORM_TYPE(MonoSingleton, platform::Behaviour)

    static T* Instance() {
        if (T* cached = s_Instance.Get()) return cached;
        T* found = FindHelper::FindInstance<T>();
        if (!found) {
            platform::Log::Warning("[MonoSingleton] No instance of " + TypeName() + " found.");
            return nullptr;
        }
        s_Instance = found;
        found->OnSingletonInstantiated();
        return found;
    }
    static bool isSingletonAvailable() { return bool(s_Instance); }
    // The kept instance, else what a lookup finds now, without keeping it.
    static T* FindInstance() {
        if (T* cached = s_Instance.Get()) return cached;
        return FindHelper::FindInstance<T>();
    }
    static void TouchInstance() {
        if (!s_Instance && !Instance())
            platform::Log::Error("[MonoSingleton] Error initializing singleton");
    }

    // Runs once on the instance a first access finds.
    virtual void OnSingletonInstantiated() {}
    void OnApplicationQuit() override { s_Instance.Reset(); }
    void OnDestroy() override { s_Instance.Reset(); }

  private:
    static std::string TypeName() { return platform::TypeOf<T>().Name(); }

    static inline platform::Ref<T> s_Instance;
};

}  // namespace Vorta
