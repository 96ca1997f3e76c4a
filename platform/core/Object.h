#pragma once

#include <memory>
#include <string>

#include "platform/math/MathTypes.h"

namespace platform {

class GameObject;
class Object;
class Transform;
class TypeInfo;

// Shared between an object and every Ref to it; cleared when the object dies, so a Ref to a
// destroyed object reads empty instead of dangling.
struct ObjectHandle {
    Object* object = nullptr;
};

// Base of everything the engine owns: scene objects, components and loaded assets.
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const;

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<ObjectHandle>& Handle() const { return handle_; }

    // Deferred to the end of the frame (or after `delay` seconds of game time).
    static void Destroy(Object* object, float delay = 0.f);
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(Object* object);

    // Copies a template or a live scene object, active or not, with its subtree and current
    // field values; references into the copied tree point at the copies. The copy, named after
    // the original plus "(Clone)", lands in the active scene (or the parent's) and wakes once
    // whole. Under a parent it keeps its local values unless `instantiateInWorldSpace`.
    static GameObject* Instantiate(GameObject* original);
    static GameObject* Instantiate(GameObject* original, Transform* parent,
                                   bool instantiateInWorldSpace = false);
    static GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    // Of a component: copies its object and returns the same component on the copy.
    template <class T>
    static T* Instantiate(T* original) {
        const Slot slot = SlotOf(original);
        return static_cast<T*>(slot.In(Instantiate(OwnerOf(original))));
    }
    template <class T>
    static T* Instantiate(T* original, Transform* parent, bool instantiateInWorldSpace = false) {
        const Slot slot = SlotOf(original);
        return static_cast<T*>(
            slot.In(Instantiate(OwnerOf(original), parent, instantiateInWorldSpace)));
    }
    template <class T>
    static T* Instantiate(T* original, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr) {
        const Slot slot = SlotOf(original);
        return static_cast<T*>(slot.In(Instantiate(OwnerOf(original), position, rotation, parent)));
    }

  private:
    // Where a component stands on its object: its type and its rank among components of that
    // type (a whole object has no type). Taken before copying, since the copy's waking code may
    // unload the template the original belongs to.
    struct Slot {
        const TypeInfo* type = nullptr;
        int rank = 0;
        // The component of `copy` that stands in this slot.
        Object* In(GameObject* copy) const;
    };
    static GameObject* OwnerOf(Object* component);
    static Slot SlotOf(Object* original);

    std::string name_;
    int instanceId_;
    std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace platform
