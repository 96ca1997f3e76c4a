#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Engine.h"

namespace platform {

// Sends a physics message to every component of an active object, disabled behaviours included
// (as the engine does, so that a message can switch one on). A component that destroys the
// object ends the round; one that is being destroyed is passed over.
template <class Call>
void SendToComponents(GameObject& object, const char* message, Call&& call) {
    Ref<GameObject> alive(&object);
    for (size_t i = 0; alive && object.activeInHierarchy() && i < object.components().size(); ++i) {
        Component* component = object.components()[i].get();
        if (!component->IsBeingDestroyed())
            Engine::SafeCall(component, message, [&] { call(*component); });
    }
}

}  // namespace platform
