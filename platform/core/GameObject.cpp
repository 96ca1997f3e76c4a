/*
 * Applies changes to a scene object and runs the searches that start from one. A change of name,
 * tag or active flag is stored here first and then reported to the current World, which also
 * answers the static finds. Both public ways of adding a component end in the private
 * AddComponent, and the order of components_ is the order in which lookups and messages go. Walks
 * down the tree use VisitHierarchyImpl, whose result carries a request to stop back up through the
 * recursion.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace platform {

GameObject* GameObject::Create(std::string name) {
    World& world = World::Current();
    return world.CreateGameObject(std::move(name), world.activeScene());
}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) {
    if (name == this->name()) return;
    // Copied before the base class overwrites it, because the world is told which name the object
    // had. With no current engine the name is stored and nobody is told.
    std::string old = this->name();
    Object::SetName(std::move(name));
    if (Engine::TryCurrent()) World::Current().OnNameChanged(this, old);
}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    World::Current().OnTagChanged(this, old);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Stored before the refresh, so that the world works from the new flag; activeInHierarchy_ is
    // not written here.
    activeSelf_ = active;
    World::Current().RefreshActivation(this);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.IsA<Component>() || !type.CanCreate()) {
        Log::Error("[GameObject] cannot add component of type " +
                   (type.Name().empty() ? std::string("(unregistered)") : type.Name()) + " to " +
                   name());
        return nullptr;
    }
    // The downcast in the lambda relies on the IsA<Component> check above. Capturing `type` by
    // reference is enough, as `make` is used only during this call.
    return AddComponent(type, type.LoopMessages(), [&type] {
        return std::unique_ptr<Component>(static_cast<Component*>(type.Create().release()));
    });
}

Component* GameObject::AddComponent(const TypeInfo& type, LoopMessageSet messages,
                                    const std::function<std::unique_ptr<Component>()>& make) {
    // An object that is being destroyed takes no new components, so callers must expect null even
    // for a valid type.
    if (destroying_) return nullptr;
    World& world = World::Current();
    if (type.IsA<Transform>()) {
        // A transform of a derived kind (a rect transform) replaces the plain one.
        if (&transform_->GetType() == &type) return transform_;
        std::unique_ptr<Component> made = make();
        world.ReplaceTransform(this,
                               std::unique_ptr<Transform>(static_cast<Transform*>(made.release())));
        return transform_;
    }
    std::unique_ptr<Component> component = make();
    // The owner and message set are filled in before the world hears of the component, so
    // OnComponentAdded can rely on both.
    component->gameObject_ = this;
    component->loopMessages_ = messages;
    // Code run by OnComponentAdded may destroy the new component. The Ref then reads empty, and
    // the caller gets null instead of a dangling pointer.
    Ref<Component> added(component.get());
    components_.push_back(std::move(component));
    world.OnComponentAdded(added.Get());
    return added.Get();
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components_)
        if (c->GetType().IsA(type)) return c.get();
    return nullptr;
}

bool GameObject::SendMessage(const std::string& method, const MethodArg& arg) {
    bool received = false;
    // A called method may destroy this object, so the loop asks the Ref before it touches
    // components_ again.
    Ref<GameObject> self(this);
    // Goes by index and reads the size each time, because a called method may add components and
    // make the vector reallocate. One appended on the way is reached too.
    for (size_t i = 0; self && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        const MethodInfo* info = c->GetType().FindMethod(method);
        if (!info) continue;
        // Set before the call: the result says that a method of that name was found, not that it
        // ran without error.
        received = true;
        Engine::SafeCall(c, "SendMessage", [&] { info->invoke(*c, arg); });
    }
    return received;
}

bool GameObject::BroadcastMessage(const std::string& method, const MethodArg& arg) {
    bool received = false;
    // Receivers are collected before the first message goes out, so methods that move or destroy
    // objects cannot disturb the walk. An object that dies meanwhile leaves an empty Ref.
    std::vector<Ref<GameObject>> targets;
    VisitHierarchy(true, [&](const GameObject& go) {
        targets.emplace_back(const_cast<GameObject*>(&go));
        return true;
    });
    // Activity is tested at delivery, so an object switched off by an earlier receiver is skipped.
    // The |= does not short-circuit: later targets are still called once one has received the
    // message.
    for (auto& target : targets)
        if (target && target->activeInHierarchy()) received |= target->SendMessage(method, arg);
    return received;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    auto slash = nameOrPath.find('/');
    if (slash == std::string::npos) {
        auto found = World::Current().FindByName(nameOrPath, false);
        return found.empty() ? nullptr : found.front();
    }
    // Only the first slash splits the path: "A/B/C" looks for a root "A" and hands "B/C" to
    // Transform::Find.
    std::string rootName = nameOrPath.substr(0, slash);
    std::string rest = nameOrPath.substr(slash + 1);
    for (GameObject* root : World::Current().FindByName(rootName, false)) {
        // The name search can also return objects further down a tree, but a path starts at a
        // root. Several roots may share the name, so a missing or inactive target moves on to the
        // next one.
        if (root->transform()->parent()) continue;
        Transform* t = root->transform()->Find(rest);
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    auto found = World::Current().FindByTag(tag, false);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    return World::Current().FindByTag(tag, false);
}

GameObject* GameObject::ParentObject() const {
    Transform* parent = transform_->parent();
    return parent ? parent->gameObject() : nullptr;
}

void GameObject::VisitHierarchy(bool includeInactive,
                                const std::function<bool(const GameObject&)>& visit) const {
    VisitHierarchyImpl(includeInactive, visit);
}

// Returns false only when `visit` asked to stop. A skipped inactive object returns true, which
// leaves out its subtree but lets its siblings be visited.
bool GameObject::VisitHierarchyImpl(bool includeInactive,
                                    const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !IsActiveForSearch()) return true;
    if (!visit(*this)) return false;
    for (Transform* child : transform_->children())
        if (!child->gameObject()->VisitHierarchyImpl(includeInactive, visit)) return false;
    return true;
}

}  // namespace platform
