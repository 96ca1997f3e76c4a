#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace PlexaRunnerEngine {

// Base of the managers that live as long as the application. `Instance` finds the one
// instance of T in the scene or creates it under "_Singletons", which outlives scene loads.
// The state belongs to Singleton<T>, so a game class derived from T shares it: once it has
// taken over, `T::Instance` returns the game class too.
template <class T>
class Singleton : public platform::Behaviour {
    PLATFORM_TYPE(Singleton, platform::Behaviour)

    static constexpr const char* SINGLETON_CONTAINER_NAME = "_Singletons";

    static T* Instance() {
        if (applicationIsQuitting) {
            platform::Log::Warning("[Singleton] Instance '" + TypeName() +
                                   "' already destroyed on application quit. Won't create again "
                                   "- returning null.");
            T* survivor = platform::World::Current().FindObjectOfType<T>();
            // Only this one read comes back empty: the next one creates as usual.
            if (!survivor) {
                applicationIsQuitting = false;
                return nullptr;
            }
            _instance = survivor;
        } else {
            applicationIsQuitting = false;
        }
        // Re-entrant: a manager whose creation reads a singleton (its own included) goes on.
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (T* known = _instance.Get()) return known;
        return FindOrCreate();
    }

    virtual void Reload() { applicationIsQuitting = false; }

    void Awake() override { Reload(); }
    void OnDestroy() override { applicationIsQuitting = true; }

  protected:
    // The first read of a game class X's own `Instance`: X joins T's instance on its object,
    // inherits from it through `X::RestoreFromPreviousInstance` and answers for T from then on.
    template <class X>
    static X* TakeOver() {
        if (auto* current = dynamic_cast<X*>(_instance.Get())) return current;
        T* previous = Instance();
        if (!previous) return nullptr;
        if (auto* already = dynamic_cast<X*>(previous)) {
            _instance = already;
            return already;
        }
        platform::GameObject* holder = previous->gameObject();
        X* successor = holder->template AddComponent<X>();
        X::RestoreFromPreviousInstance(successor);
        _instance = successor;
        holder->SetName(HolderName(platform::TypeOf<X>()));
        return successor;
    }

    // A class X that must own T's instance outright: whatever else holds it goes with its
    // object, and X is found in the scene or created as T would be. While the application
    // quits, only an X already in the scene is returned.
    template <class X>
    static X* Replace() {
        if (auto* current = dynamic_cast<X*>(_instance.Get())) return current;
        if (applicationIsQuitting) return platform::World::Current().FindObjectOfType<X>();
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (T* held = _instance.Get()) platform::Object::Destroy(held->gameObject());
        if (X* found = platform::World::Current().FindObjectOfType<X>()) {
            _instance = found;
            return found;
        }
        platform::GameObject* holder = platform::GameObject::Create();
        holder->transform()->SetParent(Container());
        X* created = holder->template AddComponent<X>();
        _instance = created;
        holder->SetName(HolderName(platform::TypeOf<X>()));
        return created;
    }

    // What every `RestoreFromPreviousInstance` does with the instances it replaces: each one
    // hands over what the successor needs, then stays on its object switched off.
    template <class Inherit>
    static void RetirePreviousInstances(T* successor, Inherit&& inherit) {
        for (T* previous : platform::World::Current().FindObjectsOfType<T>()) {
            if (previous == successor) continue;
            inherit(*previous);
            previous->SetEnabled(false);
        }
    }

  private:
    static T* FindOrCreate() {
        std::vector<T*> found = platform::World::Current().FindObjectsOfType<T>();
        if (found.empty()) return Create();
        _instance = found.front();
        if (found.size() > 1) {
            platform::Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 "
                "singleton! Reopening the scene might fix it.");
        } else {
            platform::Log::Info("[Singleton] Using instance already created: " +
                                found.front()->gameObject()->name());
        }
        return found.front();
    }

    static T* Create() {
        platform::GameObject* holder = platform::GameObject::Create();
        holder->transform()->SetParent(Container());
        T* created = holder->template AddComponent<T>();
        _instance = created;
        holder->SetName(HolderName(platform::TypeOf<T>()));
        platform::Log::Info("[Singleton] An instance of " + TypeName() + " was created as '" +
                            holder->name() + "', kept across scene loads.");
        return created;
    }

    // The root that holds every created singleton: first among the kept roots.
    static platform::Transform* Container() {
        platform::GameObject* root = platform::GameObject::Find(SINGLETON_CONTAINER_NAME);
        if (!root) root = platform::GameObject::Create(SINGLETON_CONTAINER_NAME);
        platform::Object::DontDestroyOnLoad(root);
        root->transform()->SetAsFirstSibling();
        return root->transform();
    }

    static std::string TypeName() { return platform::TypeOf<T>().Name(); }
    static std::string HolderName(const platform::TypeInfo& type) { return "(s) " + type.Name(); }

    static inline platform::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
    static inline bool applicationIsQuitting = false;
};

}  // namespace PlexaRunnerEngine
