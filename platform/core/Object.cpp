/*
 * Gives each object its instance number and the shared handle that tells every Ref of its death,
 * and passes destruction and copying on to World and ObjectCopier. Requests to destroy are dropped
 * when no engine is current. To instantiate a component, the header's templates take its slot with
 * SlotOf, copy the owning object and let Slot::In pick the component on the copy.
 */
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
    // The first object gets 1. The counter has no lock, so objects must not be created on several
    // threads at once.
    static int next = 0;
    return ++next;
}

}  // namespace

Object::Object()
    : instanceId_(NextInstanceId()), handle_(std::make_shared<ObjectHandle>(ObjectHandle{this})) {}

Object::~Object() {
    // Runs after the destructors of derived classes, so a Ref still finds the object while those
    // are at work.
    handle_->object = nullptr;
}

const TypeInfo& Object::StaticType() {
    return TypeOf<Object>();
}
const TypeInfo& Object::GetType() const {
    return TypeOf<Object>();
}

void Object::Destroy(Object* object, float delay) {
    if (object && Engine::TryCurrent()) World::Current().Destroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (object && Engine::TryCurrent()) World::Current().DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    // A component stands for its whole object. Null fails both casts and is ignored.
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

Object::Slot Object::SlotOf(Object* original) {
    auto* component = dynamic_cast<Component*>(original);
    if (!component) return {};
    // Counted among components of the same type, so one that could not be copied shifts nothing.
    Slot slot{&component->GetType(), 0};
    // On an object holding Transform, A, B, A, the second A gets rank 1.
    for (const auto& c : component->gameObject()->components()) {
        if (c.get() == component) break;
        if (&c->GetType() == slot.type) ++slot.rank;
    }
    return slot;
}

Object* Object::Slot::In(GameObject* copy) const {
    // A slot without a type means the original was a whole object, so the copy itself is the
    // answer.
    if (!copy || !type) return copy;
    // Drops only on a type match: with rank 1 the first match brings it to 0 and the second is
    // returned. Null follows if the copy lacks that component.
    int left = rank;
    for (const auto& c : copy->components())
        if (&c->GetType() == type && left-- == 0) return c.get();
    return nullptr;
}

}  // namespace platform
