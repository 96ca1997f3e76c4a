#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/MethodArg.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

class Component;
class Transform;

namespace detail {
// T declares its own registered type (PLATFORM_TYPE in T itself, not only in a base).
template <class T, class = void>
inline constexpr bool kDeclaresOwnType = false;
template <class T>
inline constexpr bool kDeclaresOwnType<T, std::void_t<decltype(&T::GetType)>> =
    std::is_same_v<decltype(&T::GetType), const TypeInfo& (T::*)() const>;
}  // namespace detail

// A scene object: name, tag, layer, active flag, components, and its transform (always the
// first component). Owned by the world; reached through raw pointers inside a frame and
// through Ref across frames.
class GameObject : public Object {
    PLATFORM_TYPE(GameObject, Object)

    // A new, active root object in the active scene.
    static GameObject* Create(std::string name = "New Game Object");
    ~GameObject() override;

    void SetName(std::string name) override;
    Transform* transform() const { return transform_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // The scene this object lies in; 0 for templates and other assets.
    int scene() const { return scene_; }
    bool IsAsset() const { return scene_ == 0; }

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(TypeOf<T>(), LoopMessagesOf<T>(),
                                            [] { return std::unique_ptr<Component>(new T()); }));
    }
    // By registered type, as templates do; null when the type cannot be created.
    Component* AddComponent(const TypeInfo& type);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* GetComponent(const TypeInfo& type) const;
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            go.AppendComponents(out);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->ParentObject())
            if (includeInactive || go->IsActiveForSearch())
                if (auto* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const GameObject* go = this; go; go = go->ParentObject())
            if (includeInactive || go->IsActiveForSearch()) go->AppendComponents(out);
        return out;
    }

    // Calls the named method on every component of this object that has it.
    bool SendMessage(const std::string& method, const MethodArg& arg = {});
    // The same, on this object and all its descendants.
    bool BroadcastMessage(const std::string& method, const MethodArg& arg = {});

    // Active objects only, like the engine: a name, or a path "Parent/Child".
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    GameObject* ParentObject() const;
    // Templates are never in a scene; searches within one go by each object's own flag.
    bool IsActiveForSearch() const { return IsAsset() ? activeSelf_ : activeInHierarchy_; }
    // Depth first, parent before children; `visit` returns false to stop.
    void VisitHierarchy(bool includeInactive,
                        const std::function<bool(const GameObject&)>& visit) const;

  private:
    friend class World;
    friend class Transform;
    GameObject() = default;
    // `component` as a T, or null. A registered T is asked of the registered type, which is
    // much cheaper than a dynamic cast; interfaces and unregistered types are cast.
    template <class T, class C>
    static T* As(C* component) {
        if constexpr (detail::kDeclaresOwnType<T> && std::is_base_of_v<C, T>)
            return component->GetType().IsA(TypeOf<T>()) ? static_cast<T*>(component) : nullptr;
        else
            return dynamic_cast<T*>(component);
    }
    // Adds this object's components that are T to `out`, in order: the searches over many
    // objects fill one list instead of making one for each object.
    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = As<T>(c.get())) out.push_back(t);
    }
    // `messages`: those of the concrete type `make` creates.
    Component* AddComponent(const TypeInfo& type, LoopMessageSet messages,
                            const std::function<std::unique_ptr<Component>()>& make);
    bool VisitHierarchyImpl(bool includeInactive,
                            const std::function<bool(const GameObject&)>& visit) const;

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int scene_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    // Set while a template or a copy is being put together: no Awake until it is whole.
    bool assembling_ = false;
    bool destroying_ = false;
};

}  // namespace platform
