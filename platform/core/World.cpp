/*
 * Owns the game objects, keeps each scene's ordered roots, indexes objects by name, tag and
 * component type, and sends the lifecycle messages. A change of activity takes two passes: flags
 * are computed for the whole subtree, then each component is refreshed, which sends Awake,
 * OnEnable or OnDisable and updates the loop lists. Scene 0 holds asset objects, which are neither
 * indexed nor active. Destroy only queues, and ProcessDestroyQueue does the work later. Messages
 * run arbitrary code that may create or destroy objects, hence the weak references, flags set
 * before calls and loops by index.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"

namespace platform {

World::World() {
    scenes_[kKeptScene] = SceneRecord{kKeptScene, "DontDestroyOnLoad", "", -1, true, {}};
    activeScene_ = CreateScene("Untitled", "", -1);
}

// Teardown sends no lifecycle messages: the process (or the test) is ending.
World::~World() {
    // Flag them all before the first is freed, so that a test of destroying_ during teardown
    // answers alike for each object.
    for (auto& [id, object] : objects_) object->destroying_ = true;
    objects_.clear();
}

World& World::Current() {
    return Engine::Current().GetWorld();
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateGameObject(std::string name, int scene, bool assembling) {
    // An unknown handle falls back to the active scene, while 0 is kept and leads to the asset
    // roots.
    if (scene != 0 && !FindScene(scene)) scene = activeScene_;
    std::unique_ptr<GameObject> object(new GameObject());
    object->Object::SetName(std::move(name));
    object->scene_ = scene;
    object->assembling_ = assembling;
    // Most objects carry a few components: room for them at once, not a move at each doubling.
    object->components_.reserve(4);
    // The transform takes the first slot, and ReplaceTransform counts on finding it there.
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = object.get();
    object->transform_ = transform.get();
    object->components_.push_back(std::move(transform));
    GameObject* raw = object.get();
    objects_.emplace(raw->GetInstanceID(), std::move(object));
    RootsOf(scene).push_back(raw->transform_);
    // Name, tag and scene must be set by now, as they decide where the object is filed.
    Index(raw);
    // For an object being assembled this settles the activity flags but sends no Awake or
    // OnEnable; FinishAssembly does that.
    RefreshActivation(raw);
    return raw;
}

void World::Destroy(Object* object, double delay) {
    if (!dynamic_cast<GameObject*>(object) && !dynamic_cast<Component*>(object)) {
        Log::Warning("[World] only scene objects and components can be destroyed: " +
                     object->name());
        return;
    }
    // A negative delay counts as none. The weak reference lets the object be destroyed by other
    // means before its time, and the entry then does nothing.
    destroyQueue_.push_back({Time::time() + std::max(0.0, delay), Ref<Object>(object)});
}

void World::DestroyImmediate(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(go);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        // Other code here follows an object's transform_ without a check, so the transform leaves
        // only with its whole object.
        if (dynamic_cast<Transform*>(component)) {
            Log::Error("[World] a transform cannot be destroyed on its own: " + component->name());
            return;
        }
        DestroyComponentNow(component);
    } else {
        Log::Warning("[World] only scene objects and components can be destroyed: " +
                     object->name());
    }
}

void World::ProcessDestroyQueue(double now) {
    // Destruction may queue more (OnDestroy destroying others): those that are due go too.
    for (int round = 0; round < 16; ++round) {
        // Due entries are taken out before any is destroyed, because OnDestroy may push onto
        // destroyQueue_ while it would be walked. Whatever is still queued after sixteen rounds
        // waits for the next call.
        std::vector<Ref<Object>> due;
        std::erase_if(destroyQueue_, [&](const PendingDestroy& pending) {
            // The small tolerance absorbs rounding: an entry set for 2.0 goes when now is
            // 1.9999999995.
            if (pending.time > now + 1e-9) return false;
            due.push_back(pending.object);
            return true;
        });
        if (due.empty()) return;
        for (auto& ref : due)
            if (Object* object = ref.Get()) DestroyImmediate(object);
    }
}

void World::StopBehaviour(Component* component) {
    // By registered type: every component of every object destroyed comes here.
    if (!component->GetType().IsA(Behaviour::StaticType())) return;
    auto* behaviour = static_cast<Behaviour*>(component);
    Engine* engine = Engine::TryCurrent();
    // Without an engine there are no routines to stop.
    if (!engine) return;
    engine->Routines().StopAll(behaviour);
    engine->Routines().CancelInvoke(behaviour, nullptr);
}

// Takes one component through OnDisable, if it was enabled, and OnDestroy, if it ever awoke, then
// out of the index and its object.
void World::DestroyComponentNow(Component* component) {
    if (component->destroying_) return;
    // Set before the refresh, which then sees the component as no longer live, sends OnDisable and
    // withdraws it from the loop lists. It also makes a nested destroy of the same component
    // return at once.
    component->destroying_ = true;
    Ref<Component> ref(component);
    RefreshComponent(component);
    StopBehaviour(component);
    if (component->awoken_)
        Engine::SafeCall(component, "OnDestroy", [component] { component->OnDestroy(); });
    // OnDestroy may have destroyed the owning object, and this component with it.
    if (!ref) return;
    // The index holds plain pointers, so the entry must go before the erase below frees the
    // component.
    UnindexComponent(component);
    auto& list = component->gameObject_->components_;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
    if (it != list.end()) list.erase(it);
}

// Works in passes over the subtree: flag, disable, OnDestroy, unlink, free. Every OnDisable
// therefore comes before the first OnDestroy, and no object of the subtree is freed while these
// messages run.
void World::DestroyObjectNow(GameObject* object) {
    if (object->destroying_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // With the whole subtree flagged first, a message that destroys one of these objects returns
    // at once and leaves the collected pointers valid.
    for (GameObject* go : subtree) go->destroying_ = true;
    for (GameObject* go : subtree)
        for (size_t i = 0; i < go->components_.size(); ++i) {
            // Reached by index, with the size read again each time, as a message may add
            // components and move the vector's storage.
            Component* c = go->components_[i].get();
            c->destroying_ = true;
            RefreshComponent(c);
            StopBehaviour(c);
        }
    for (GameObject* go : subtree)
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c->awoken_) Engine::SafeCall(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    // OnDestroy may have added children; they go with their parent, silently.
    subtree.clear();
    CollectSubtree(object, subtree);
    // Unlinked while the transform still exists, so that neither the parent nor the scene keeps a
    // pointer to it.
    object->transform_->LeaveSiblings();
    for (GameObject* go : subtree) {
        // Set again for objects that OnDestroy added, which the first pass did not see.
        go->destroying_ = true;
        Unindex(go);
        for (auto& c : go->components_) RemoveFromLoopLists(c.get());
    }
    // Parents are collected before their children, so going backwards frees children first: A, B,
    // C goes as C, B, A.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
        objects_.erase((*it)->GetInstanceID());
}

void World::DontDestroyOnLoad(GameObject* object) {
    // The whole hierarchy moves, whichever of its objects was passed, since only a root can change
    // scene.
    GameObject* root = object->transform_->root()->gameObject();
    if (root->scene_ == 0) return;
    MoveToScene(root, kKeptScene);
}

// Holds back Awake and OnEnable for the subtree until FinishAssembly, so that no component wakes
// in a half-built hierarchy.
void World::BeginAssembly(GameObject* root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* go : subtree) go->assembling_ = true;
}

void World::FinishAssembly(GameObject* root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    // All flags are cleared before the first message, so an Awake that reaches another object of
    // the subtree does not find it still assembling.
    for (GameObject* go : subtree) go->assembling_ = false;
    RefreshActivation(root);
}

// Swaps in another transform object while keeping the pose, parent, children and place among the
// siblings. The old one is freed here, so pointers to it must not be kept.
void World::ReplaceTransform(GameObject* object, std::unique_ptr<Transform> replacement) {
    Transform* old = object->transform_;
    Transform* fresh = replacement.get();
    fresh->gameObject_ = object;
    fresh->parent_ = old->parent_;
    fresh->children_ = old->children_;
    for (Transform* child : fresh->children_) child->parent_ = fresh;
    // The slot is overwritten in place, which keeps the sibling order that a removal and an append
    // would change.
    auto& siblings = old->Siblings();
    *std::find(siblings.begin(), siblings.end(), old) = fresh;
    // Must come while the old transform is alive, since its type and id locate its index entries.
    UnindexComponent(old);
    object->transform_ = fresh;
    // Before the old transform goes with the slot it leaves.
    fresh->CopyPoseFrom(*old);
    object->components_.front() = std::move(replacement);
    IndexComponent(fresh);
    RefreshComponent(fresh);
}

// ---------------------------------------------------------------- scenes

int World::CreateScene(std::string name, std::string path, int buildIndex) {
    int handle = nextScene_++;
    scenes_[handle] = SceneRecord{handle, std::move(name), std::move(path), buildIndex, true, {}};
    return handle;
}

void World::UnloadScene(int handle) {
    SceneRecord* scene = FindScene(handle);
    // The kept scene cannot be unloaded; that and an unknown handle are ignored.
    if (!scene || handle == kKeptScene) return;
    while (!scene->roots.empty()) DestroyObjectNow(scene->roots.back()->gameObject());
    scenes_.erase(handle);
    if (activeScene_ == handle) {
        // If the active scene goes, the first one still loaded takes over. With none left it
        // becomes 0, so objects created with an unknown handle then land among the assets.
        auto loaded = LoadedScenes();
        activeScene_ = loaded.empty() ? 0 : loaded.front()->handle;
    }
}

SceneRecord* World::FindScene(int handle) {
    auto it = scenes_.find(handle);
    return it == scenes_.end() ? nullptr : &it->second;
}

const SceneRecord* World::FindScene(int handle) const {
    auto it = scenes_.find(handle);
    return it == scenes_.end() ? nullptr : &it->second;
}

std::vector<const SceneRecord*> World::LoadedScenes() const {
    std::vector<const SceneRecord*> out;
    for (const auto& [handle, scene] : scenes_)
        if (handle > 0) out.push_back(&scene);
    return out;
}

std::vector<Transform*>& World::RootsOf(int scene) {
    if (scene == 0) return assetRoots_;
    SceneRecord* record = FindScene(scene);
    // An unknown handle gives the asset roots, so the result can be used without a check.
    return record ? record->roots : assetRoots_;
}

// Returns a copy, so destroying or moving roots does not disturb a caller's loop over it. An
// unknown handle gives an empty list.
std::vector<GameObject*> World::RootObjects(int scene) const {
    std::vector<GameObject*> out;
    if (const SceneRecord* record = FindScene(scene))
        for (Transform* t : record->roots) out.push_back(t->gameObject());
    return out;
}

void World::MoveToScene(GameObject* root, int scene) {
    // Does nothing for a child, an unknown scene or the scene the root is already in.
    if (root->scene_ == scene || root->transform_->parent_ || !FindScene(scene)) return;
    // Leaves the old roots while scene_ still names the old scene, as that is how a root's
    // siblings are found.
    root->transform_->LeaveSiblings();
    SetSceneOfSubtree(root, scene);
    RootsOf(scene).push_back(root->transform_);
}

void World::SetSceneOfSubtree(GameObject* root, int scene) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* go : subtree) {
        // Taken out under the old scene and filed under the new. Since both calls skip scene 0,
        // changing scene_ first would leave stale entries when an object moves from scene 3 to 0.
        Unindex(go);
        go->scene_ = scene;
        Index(go);
    }
}

// ---------------------------------------------------------------- search

namespace {

// Looks the key up with find, as [] would add an empty entry for a key that was never filed.
template <class Key, class T>
void Unfile(std::unordered_map<Key, CreationOrder<T>>& index, const Key& key, int id) {
    const auto it = index.find(key);
    if (it != index.end()) it->second.Remove(id);
}

std::vector<GameObject*> Matching(
    const std::unordered_map<std::string, CreationOrder<GameObject>>& index, const std::string& key,
    bool includeInactive) {
    std::vector<GameObject*> out;
    auto it = index.find(key);
    if (it == index.end()) return out;
    it->second.ForEach([&](GameObject* go) {
        if (includeInactive || go->activeInHierarchy()) out.push_back(go);
        return true;
    });
    return out;
}

}  // namespace

void World::Index(GameObject* object) {
    // Asset objects stay out of the indexes, so searches do not return them.
    if (object->scene_ == 0) return;
    byName_[object->name()].Add(object->GetInstanceID(), object);
    byTag_[object->tag_].Add(object->GetInstanceID(), object);
    for (auto& c : object->components_) IndexComponent(c.get());
}

void World::Unindex(GameObject* object) {
    if (object->scene_ == 0) return;
    Unfile(byName_, object->name(), object->GetInstanceID());
    Unfile(byTag_, object->tag_, object->GetInstanceID());
    for (auto& c : object->components_) UnindexComponent(c.get());
}

// Files the component under its own type and each base up to Component, so a search for a base
// also finds derived kinds: a Transform goes under both Transform and Component.
void World::IndexComponent(Component* component) {
    if (component->gameObject_->scene_ == 0) return;
    for (const TypeInfo* t = &component->GetType(); t; t = t->Base()) {
        // Lists are addressed by type number and grow on demand: with 12 lists, type 40 extends
        // them to 41.
        if (t->Index() >= byType_.size()) byType_.resize(t->Index() + 1);
        byType_[t->Index()].Add(component->GetInstanceID(), component);
        if (t == &TypeOf<Component>()) break;
    }
}

void World::UnindexComponent(Component* component) {
    if (component->gameObject_->scene_ == 0) return;
    for (const TypeInfo* t = &component->GetType(); t; t = t->Base()) {
        // A type with no component filed so far may lie beyond the end of the table.
        if (t->Index() < byType_.size()) byType_[t->Index()].Remove(component->GetInstanceID());
        if (t == &TypeOf<Component>()) break;
    }
}

bool World::OnActiveObject(const Component& component) {
    return component.gameObject_->activeInHierarchy_;
}

std::vector<Component*> World::FindComponents(const TypeInfo& type, bool includeInactive) const {
    std::vector<Component*> out;
    ForEachComponent(type, includeInactive, [&](Component* c) {
        out.push_back(c);
        return true;
    });
    return out;
}

Component* World::FindComponent(const TypeInfo& type, bool includeInactive) const {
    Component* found = nullptr;
    ForEachComponent(type, includeInactive, [&](Component* c) {
        found = c;
        // The first match is enough, so the walk is told to stop.
        return false;
    });
    return found;
}

std::vector<GameObject*> World::FindByName(const std::string& name, bool includeInactive) const {
    return Matching(byName_, name, includeInactive);
}

std::vector<GameObject*> World::FindByTag(const std::string& tag, bool includeInactive) const {
    return Matching(byTag_, tag, includeInactive);
}

// Runs after the object has taken its new name, so the old one must be passed in to find the
// previous entry.
void World::OnNameChanged(GameObject* object, const std::string& oldName) {
    if (object->scene_ == 0 || object->destroying_) return;
    Unfile(byName_, oldName, object->GetInstanceID());
    byName_[object->name()].Add(object->GetInstanceID(), object);
}

void World::OnTagChanged(GameObject* object, const std::string& oldTag) {
    if (object->scene_ == 0 || object->destroying_) return;
    Unfile(byTag_, oldTag, object->GetInstanceID());
    byTag_[object->tag_].Add(object->GetInstanceID(), object);
}

// ---------------------------------------------------------------- lifecycle

void World::CollectSubtree(GameObject* root, std::vector<GameObject*>& out) const {
    // Parents go before their children. The list is added to, not replaced, so a caller reusing
    // one clears it first.
    out.push_back(root);
    for (Transform* child : root->transform_->children_) CollectSubtree(child->gameObject_, out);
}

void World::OnComponentAdded(Component* component) {
    // Indexed before the refresh, so that a search made from its own Awake can find it.
    IndexComponent(component);
    RefreshComponent(component);
}

void World::RefreshActivation(GameObject* root) {
    // Flags for the whole subtree come first, so an Awake or OnEnable already sees the final
    // activity of the objects below.
    ComputeActivity(root);
    SendActivation(root);
}

void World::ComputeActivity(GameObject* root) {
    GameObject* parent = root->ParentObject();
    // A root counts as having an active parent unless it is in scene 0, which keeps assets
    // inactive whatever their own flag says.
    bool parentActive = parent ? parent->activeInHierarchy_ : root->scene_ != 0;
    root->activeInHierarchy_ = parentActive && root->activeSelf_ && !root->destroying_;
    for (Transform* child : root->transform_->children_) ComputeActivity(child->gameObject_);
}

void World::SendActivation(GameObject* root) {
    // Any message may destroy this object, so it is tested before each further component and
    // before its children are read.
    Ref<GameObject> alive(root);
    for (size_t i = 0; alive && i < root->components_.size(); ++i)
        RefreshComponent(root->components_[i].get());
    if (!alive) return;
    // A copy with weak references, since a message to one child may detach, add or destroy others.
    std::vector<Ref<GameObject>> children;
    for (Transform* child : root->transform_->children_) children.emplace_back(child->gameObject_);
    for (auto& child : children)
        if (child) SendActivation(child.Get());
}

// Compares what the component should be with what it was last told and sends only the difference,
// so repeated calls are harmless. Awake goes once in its life, OnEnable and OnDisable by turns.
void World::RefreshComponent(Component* component) {
    GameObject* go = component->gameObject_;
    Ref<Component> alive(component);
    // A function, not a stored value: Awake may deactivate the object, so the answer is worked out
    // again afterwards.
    auto live = [&] {
        return go->activeInHierarchy_ && !go->assembling_ && !component->destroying_;
    };
    if (live() && !component->awoken_) {
        // Marked before the call, so that a refresh caused from inside Awake does not send it
        // twice.
        component->awoken_ = true;
        Engine::SafeCall(component, "Awake", [component] { component->Awake(); });
        if (!alive) return;
    }
    bool shouldEnable = live() && component->awoken_ && component->IsEnabledSelf();
    if (shouldEnable && !component->enabledCalled_) {
        // Flag and loop lists are updated before the message, so if OnEnable disables the
        // component again, the nested refresh finds a consistent state to undo.
        component->enabledCalled_ = true;
        AddToLoopLists(component);
        // Start waits in a queue. The pending flag keeps a component that is disabled and enabled
        // again before its Start from being queued twice.
        if (!component->started_ && !component->pendingStart_) {
            component->pendingStart_ = true;
            pendingStarts_.emplace_back(component);
        }
        Engine::SafeCall(component, "OnEnable", [component] { component->OnEnable(); });
    } else if (!shouldEnable && component->enabledCalled_) {
        component->enabledCalled_ = false;
        RemoveFromLoopLists(component);
        Engine::SafeCall(component, "OnDisable", [component] { component->OnDisable(); });
    }
    // Deactivating an object stops its routines; disabling a behaviour does not.
    if (alive && !go->activeInHierarchy_) StopBehaviour(component);
}

void World::RunPendingStarts() {
    // By index, because a Start may create components and lengthen the queue; those are started in
    // this same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].Get();
        if (!c) continue;
        // A component found disabled here is dropped from the queue with started_ still false, so
        // its next enabling queues it again.
        c->pendingStart_ = false;
        if (c->enabledCalled_ && !c->started_) {
            c->started_ = true;
            Engine::SafeCall(c, "Start", [c] { c->Start(); });
        }
    }
    pendingStarts_.clear();
}

// Every list is appended at once, so each keeps the order of the others.
void World::AddToLoopLists(Component* component) {
    auto& slots = component->loopSlots_;
    // A filled Any slot means the component is already listed; a second entry would bring it each
    // message twice.
    if (!component->ReceivesUpdates() || slots[size_t(LoopMessage::Any)] >= 0) return;
    for (size_t m = 0; m < loopLists_.size(); ++m) {
        if (!(component->loopMessages_ & LoopMessageBit(LoopMessage(m)))) continue;
        // The slot is the position the push below fills, so removal needs no search.
        slots[m] = int(loopLists_[m].size());
        loopLists_[m].push_back(component);
    }
}

void World::RemoveFromLoopLists(Component* component) {
    auto& slots = component->loopSlots_;
    for (size_t m = 0; m < loopLists_.size(); ++m) {
        if (slots[m] < 0) continue;
        // A hole is left instead of erasing, which would shift later entries, making their stored
        // slots wrong and upsetting a loop walking the list. Readers must therefore skip nulls.
        loopLists_[m][size_t(slots[m])] = nullptr;
        slots[m] = -1;
        ++loopListHoles_[m];
    }
}

// Must not run while a loop list is being walked, as it moves entries.
void World::CompactLoopLists() {
    for (size_t m = 0; m < loopLists_.size(); ++m) {
        auto& list = loopLists_[m];
        // Waits until a quarter of the list is holes, so the cost is spread over many removals: of
        // 100 entries, 24 holes are left alone and 25 are closed.
        if (loopListHoles_[m] == 0 || loopListHoles_[m] * 4 < list.size()) continue;
        std::erase(list, nullptr);
        // Survivors keep their order but have moved up, so each stored slot is written anew.
        for (size_t i = 0; i < list.size(); ++i) list[i]->loopSlots_[m] = int(i);
        loopListHoles_[m] = 0;
    }
}

}  // namespace platform
