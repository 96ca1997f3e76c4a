#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/LoopMessages.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
struct ControllerColliderHit;
struct Collision;

// A part of a scene object. The engine calls the lifecycle messages below in its own order;
// a component overrides those it needs.
class Component : public Object {
    PLATFORM_TYPE(Component, Object)

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Behaviours can be switched off; other components are always enabled.
    virtual bool IsEnabledSelf() const { return true; }
    // Whether the frame loop sends Update and friends (transforms opt out).
    virtual bool ReceivesUpdates() const { return true; }
    // True between OnEnable and OnDisable.
    bool isActiveAndEnabled() const { return enabledCalled_; }
    bool IsAwake() const { return awoken_; }
    bool IsStarted() const { return started_; }
    bool IsBeingDestroyed() const { return destroying_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

  private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool enabledCalled_ = false;
    bool started_ = false;
    bool pendingStart_ = false;
    bool destroying_ = false;
    LoopMessageSet loopMessages_ = kEveryLoopMessage;
    // Where it stands in each of the world's loop lists, -1 where it is not listed.
    std::array<int, kLoopMessageCount> loopSlots_{-1, -1, -1, -1, -1};
};

}  // namespace platform

#include "platform/core/GameObject.h"

namespace platform {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace platform
