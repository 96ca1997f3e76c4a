#include "platform/core/Object.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectCopier.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/loop/Engine.h"

namespace platform {
namespace {

int NextInstanceId() {
    static int next = 0;
    return ++next;
}

}  // namespace

Object::Object() : instanceId_(NextInstanceId()), handle_(std::make_shared<ObjectHandle>(ObjectHandle{this})) {}

Object::~Object() { handle_->object = nullptr; }

const TypeInfo& Object::StaticType() { return TypeOf<Object>(); }
const TypeInfo& Object::GetType() const { return TypeOf<Object>(); }

void Object::Destroy(Object* object, float delay) {
    if (object && Engine::TryCurrent()) World::Current().Destroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (object && Engine::TryCurrent()) World::Current().DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (auto* component = dynamic_cast<Component*>(object)) go = component->gameObject();
    if (go && Engine::TryCurrent()) World::Current().DontDestroyOnLoad(go);
}

GameObject* Object::Instantiate(GameObject* original) {
    return ObjectCopier::Copy(original, {});
}

GameObject* Object::Instantiate(GameObject* original, Transform* parent,
                                bool instantiateInWorldSpace) {
    return ObjectCopier::Copy(original, {parent, instantiateInWorldSpace});
}

GameObject* Object::Instantiate(GameObject* original, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    return ObjectCopier::Copy(original, {parent, false, std::pair(position, rotation)});
}

GameObject* Object::OwnerOf(Object* component) {
    if (auto* go = dynamic_cast<GameObject*>(component)) return go;
    auto* owned = dynamic_cast<Component*>(component);
    return owned ? owned->gameObject() : nullptr;
}

Object* Object::CopyOf(Object* original, GameObject* copy) {
    if (!copy || dynamic_cast<GameObject*>(original)) return copy;
    auto* component = static_cast<Component*>(original);
    // Counted among components of the same type, so one that could not be copied shifts nothing.
    int rank = 0;
    for (const auto& c : component->gameObject()->components()) {
        if (c.get() == component) break;
        if (&c->GetType() == &component->GetType()) ++rank;
    }
    for (const auto& c : copy->components())
        if (&c->GetType() == &component->GetType() && rank-- == 0) return c.get();
    return nullptr;
}

}  // namespace platform
