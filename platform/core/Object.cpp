#include "platform/core/Object.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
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

}  // namespace platform
