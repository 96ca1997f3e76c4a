#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/loop/Engine.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

// Sends a pointer event to the handler components of an object, the way the engine does:
// every active, enabled component of the object implementing the handler gets it, in
// component order; an exception thrown by one is logged and the others still run.
class ExecuteEvents {
  public:
    template <class Handler>
    using Method = void (Handler::*)(PointerEventData&);

    // Whether any handler of `target` received it.
    template <class Handler>
    static bool Execute(GameObject* target, PointerEventData& data, Method<Handler> method) {
        if (!target) return false;
        std::vector<Ref<Component>> handlers;
        for (Handler* handler : target->GetComponents<Handler>())
            if (auto* component = dynamic_cast<Component*>(handler);
                component->isActiveAndEnabled())
                handlers.emplace_back(component);
        for (const Ref<Component>& handler : handlers)
            if (Component* component = handler.Get())
                Engine::SafeCall(component, "UI event",
                                 [&] { (dynamic_cast<Handler*>(component)->*method)(data); });
        return !handlers.empty();
    }

    // Sends it to the first object from `start` up to the root that handles it; that object.
    template <class Handler>
    static GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& data,
                                        Method<Handler> method) {
        GameObject* handler = GetEventHandler<Handler>(start);
        Execute(handler, data, method);
        return handler;
    }

    // The first object from `start` up to the root with an active, enabled handler.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* start) {
        for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent())
            if (CanHandle<Handler>(*t->gameObject())) return t->gameObject();
        return nullptr;
    }

    template <class Handler>
    static bool CanHandle(const GameObject& object) {
        for (Handler* handler : object.GetComponents<Handler>())
            if (dynamic_cast<Component*>(handler)->isActiveAndEnabled()) return true;
        return false;
    }
};

}  // namespace platform
