#pragma once

#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace PlexaRunnerEngine {

// Base of the enemies and breakable boxes: track objects the hero can destroy or pass by.
class DestructibleObject : public ModuleObject {
    PLATFORM_TYPE(DestructibleObject, ModuleObject)

  public:
    // Where the object attacks from; the hero aims at it.
    platform::Ref<platform::Transform> AttackPosition;

    virtual void GetHurt(int /*attack*/, bool /*applyPushIfPossible*/) {}
    virtual void DestroyObject() {}
};

}  // namespace PlexaRunnerEngine
