#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/CreationOrder.h"
#include "platform/core/LoopMessages.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

class Behaviour;
class Component;
class GameObject;
class Object;
class Transform;

// One loaded scene (or the kept-objects scene) and its ordered root objects.
struct SceneRecord {
    int handle = 0;
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool isLoaded = true;
    std::vector<Transform*> roots;
};

// Owns every scene object and template, keeps them indexed by type, name and tag, and runs
// the lifecycle bookkeeping: Awake and enable transitions, the loop lists, pending Starts
// and deferred destruction.
class World {
  public:
    static constexpr int kKeptScene = -1;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the current engine.
    static World& Current();

    // ---- objects
    // `scene` 0 makes a template (an asset, never found by scene search).
    GameObject* CreateGameObject(std::string name, int scene, bool assembling = false);
    void Destroy(Object* object, double delay);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject* object);
    // Runs the destructions that are due (at the end of each frame).
    void ProcessDestroyQueue(double now);

    // While assembling, an object gets no Awake or OnEnable; Finish wakes the whole tree.
    void BeginAssembly(GameObject* root);
    void FinishAssembly(GameObject* root);

    // ---- scenes
    int CreateScene(std::string name, std::string path, int buildIndex);
    // Destroys every object of the scene at once and forgets it.
    void UnloadScene(int handle);
    SceneRecord* FindScene(int handle);
    const SceneRecord* FindScene(int handle) const;
    std::vector<const SceneRecord*> LoadedScenes() const;
    int activeScene() const { return activeScene_; }
    void SetActiveScene(int handle) { activeScene_ = handle; }
    std::vector<GameObject*> RootObjects(int scene) const;
    void MoveToScene(GameObject* root, int scene);
    // Moves a subtree into `scene` (it follows its new parent), keeping the indexes right.
    void SetSceneOfSubtree(GameObject* root, int scene);

    // ---- search (scene objects only, creation order)
    std::vector<Component*> FindComponents(const TypeInfo& type, bool includeInactive) const;
    Component* FindComponent(const TypeInfo& type, bool includeInactive) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachComponent(TypeOf<T>(), includeInactive, [&](Component* component) {
            out.push_back(static_cast<T*>(component));
            return true;
        });
        return out;
    }
    // Calls visit(T*) for each T on an active object, in creation order, without building a
    // list: for the frame's per-component passes. The visit must add and remove no component.
    template <class T, class Visit>
    void ForEachObjectOfType(Visit&& visit) const {
        ForEachComponent(TypeOf<T>(), false, [&](Component* component) {
            visit(static_cast<T*>(component));
            return true;
        });
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        return static_cast<T*>(FindComponent(TypeOf<T>(), includeInactive));
    }
    std::vector<GameObject*> FindByName(const std::string& name, bool includeInactive) const;
    std::vector<GameObject*> FindByTag(const std::string& tag, bool includeInactive) const;
    size_t ObjectCount() const { return objects_.size(); }

    // ---- lifecycle lists the frame loop walks
    // The enabled components that take `message`, in the order they were enabled; a slot reads
    // null once its component left during a pass.
    const std::vector<Component*>& LoopList(LoopMessage message) const {
        return loopLists_[size_t(message)];
    }
    // Calls Start on every enabled component still waiting for it.
    void RunPendingStarts();
    // Drops the emptied slots of each loop list once they are many (between passes, never during
    // one): a pass skips them meanwhile, so a short-lived object costs no walk of a long list.
    void CompactLoopLists();

    // Called by GameObject and Transform when activity, hierarchy, name or tag change.
    void RefreshActivation(GameObject* root);
    void ReplaceTransform(GameObject* object, std::unique_ptr<Transform> replacement);
    void RefreshComponent(Component* component);
    void OnComponentAdded(Component* component);
    void OnNameChanged(GameObject* object, const std::string& oldName);
    void OnTagChanged(GameObject* object, const std::string& oldTag);
    std::vector<Transform*>& RootsOf(int scene);

  private:
    // The search lists' walk: visit(component) until it returns false.
    template <class Visit>
    void ForEachComponent(const TypeInfo& type, bool includeInactive, Visit&& visit) const {
        if (type.Index() >= byType_.size()) return;
        byType_[type.Index()].ForEach([&](Component* component) {
            return !(includeInactive || OnActiveObject(*component)) || visit(component);
        });
    }
    static bool OnActiveObject(const Component& component);
    void Index(GameObject* object);
    void Unindex(GameObject* object);
    void IndexComponent(Component* component);
    void UnindexComponent(Component* component);
    void DestroyComponentNow(Component* component);
    void DestroyObjectNow(GameObject* object);
    void CollectSubtree(GameObject* root, std::vector<GameObject*>& out) const;
    void ComputeActivity(GameObject* root);
    void SendActivation(GameObject* root);
    void StopBehaviour(Component* component);
    void AddToLoopLists(Component* component);
    void RemoveFromLoopLists(Component* component);

    std::map<int, std::unique_ptr<GameObject>> objects_;
    // A component is filed under its type and each base up to Component.
    // By TypeInfo::Index(): a component is filed under every type of its chain, and objects
    // come and go all through a run.
    std::vector<CreationOrder<Component>> byType_;
    std::unordered_map<std::string, CreationOrder<GameObject>> byName_;
    std::unordered_map<std::string, CreationOrder<GameObject>> byTag_;
    std::map<int, SceneRecord> scenes_;
    std::vector<Transform*> assetRoots_;
    int nextScene_ = 1;
    int activeScene_ = 0;

    std::array<std::vector<Component*>, kLoopMessageCount> loopLists_;
    std::array<size_t, kLoopMessageCount> loopListHoles_{};
    std::vector<Ref<Component>> pendingStarts_;

    struct PendingDestroy {
        double time;
        Ref<Object> object;
    };
    std::vector<PendingDestroy> destroyQueue_;
};

}  // namespace platform
