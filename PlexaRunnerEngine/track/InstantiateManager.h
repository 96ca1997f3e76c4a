#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/track/InstantiateObjectData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"

namespace PlexaRunnerEngine {

// Keeps one inactive copy per template id, so placing a track object clones a cached copy
// instead of loading its template again. T is the component type of the cached objects.
template <class T>
class InstantiateManager : public platform::Behaviour {
    PLATFORM_TYPE(InstantiateManager, platform::Behaviour)

    static constexpr const char* CACHE_CONTAINER_NAME = "_CacheContainer";

    // Above this many entries the auto-clean removes some.
    int MaxCacheSize = 0;
    // Seconds from the last request after which an entry may go.
    float MaxTimeInCache = 0.f;
    bool AutoClean = false;
    float AutoCleanTime = 0.f;
    platform::Ref<platform::GameObject> parent;

    // (Re)starts the cache. The copies of an earlier start go with it, and only one clean-up
    // routine runs however often this is called.
    virtual void Init() {
        if (InstantiatedObjects) ClearCache();
        InstantiatedObjects.emplace();
        if (!parent) parent = FindOrCreateContainer();
        if (parent) parent->transform()->SetAsFirstSibling();
        this->StopRoutine(autoCleanRoutine);
        if (AutoClean) autoCleanRoutine = this->StartRoutine(AutoCleanProcess());
    }

    // The cached inactive copy, loaded from `Path` on the first request; none when the template
    // does not load. Callers clone it.
    virtual T* GetObject(const std::string& Id, const std::string& Path) {
        if (!InstantiatedObjects) Init();
        auto found = InstantiatedObjects->find(Id);
        if (found == InstantiatedObjects->end() || !found->second.data.Object)
            return LoadObject(Id, Path);
        found->second.data.InstanceTime = Now();
        return found->second.data.Object.Get();
    }

    virtual T* LoadObject(const std::string& Id, const std::string& Path) {
        T* copy = InstantiateObject(Id, platform::Resources::Load<T>(Path));
        if (!copy) return nullptr;
        if (!InstantiatedObjects) InstantiatedObjects.emplace();
        InstantiatedObjects->insert_or_assign(
            Id, Entry{InstantiateObjectData<T>(copy, Path, Now()), nextOrder++});
        return copy;
    }

    virtual T* InstantiateObject(const std::string& Id, T* prefab) {
        if (!prefab) {
            platform::Log::Warning("[InstantiateManager] Instantiating a null object: " + Id);
            return nullptr;
        }
        T* copy = platform::Object::Instantiate(prefab);
        platform::GameObject* object = copy->gameObject();
        object->SetActive(false);
        if (parent) object->transform()->SetParent(parent->transform(), false);
        object->SetName(prefab->gameObject()->name() + "_Cached");
        return copy;
    }

    virtual void ClearCache() {
        if (parent) {
            for (platform::Transform* child : parent->transform()->children())
                platform::Object::Destroy(child->gameObject());
        }
        if (InstantiatedObjects) InstantiatedObjects->clear();
    }

    virtual void RemoveElement(const std::string& Id) {
        if (!InstantiatedObjects) return;
        auto found = InstantiatedObjects->find(Id);
        if (found == InstantiatedObjects->end()) return;
        if (T* copy = found->second.data.Object.Get())
            platform::Object::Destroy(copy->gameObject());
        InstantiatedObjects->erase(found);
    }

    virtual void RemoveElements(const std::vector<std::string>& Ids) {
        for (const std::string& id : Ids) RemoveElement(id);
    }

    size_t CachedCount() const { return InstantiatedObjects ? InstantiatedObjects->size() : 0; }

  protected:
    struct Entry {
        InstantiateObjectData<T> data;
        // Adding order, which the clean-up follows.
        long order;
    };
    // None until `Init`.
    std::optional<std::map<std::string, Entry>> InstantiatedObjects;

  private:
    static double Now() { return platform::Time::unscaledTime(); }

    static platform::GameObject* FindOrCreateContainer() {
        platform::GameObject* container = platform::GameObject::Find(CACHE_CONTAINER_NAME);
        if (!container) container = platform::GameObject::Create(CACHE_CONTAINER_NAME);
        return container;
    }

    platform::Routine AutoCleanProcess() {
        while (true) {
            co_await platform::WaitForSeconds{AutoCleanTime};
            RemoveElements(IdsToClean());
        }
    }

    // Over size: the entries at least `MaxTimeInCache` old, else the oldest surplus.
    std::vector<std::string> IdsToClean() const {
        if (!InstantiatedObjects || int(InstantiatedObjects->size()) <= MaxCacheSize) return {};
        std::vector<std::pair<long, std::string>> byOrder;
        for (const auto& [id, entry] : *InstantiatedObjects) byOrder.emplace_back(entry.order, id);
        std::sort(byOrder.begin(), byOrder.end());
        std::vector<std::string> old;
        for (const auto& [order, id] : byOrder)
            if (Now() - InstantiatedObjects->at(id).data.InstanceTime >= MaxTimeInCache)
                old.push_back(id);
        if (!old.empty()) return old;
        const size_t surplus = InstantiatedObjects->size() - size_t(std::max(MaxCacheSize, 0));
        for (size_t i = 0; i < surplus; ++i) old.push_back(byOrder[i].second);
        return old;
    }

    platform::RoutineHandle autoCleanRoutine;
    long nextOrder = 0;
};

}  // namespace PlexaRunnerEngine
