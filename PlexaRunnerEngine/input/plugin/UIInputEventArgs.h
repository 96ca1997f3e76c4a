#pragma once

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

// What a UI element reports to the touch provider: the element's own object, and for a drop
// the object dropped on it.
class UIInputEventArgs {
  public:
    UIInputEventArgs(platform::GameObject* sender, platform::GameObject* target)
        : sender(sender), target(target) {}

    platform::Ref<platform::GameObject> sender;
    platform::Ref<platform::GameObject> target;
};

using UIInputEventHandler = platform::Event<std::shared_ptr<UIInputEventArgs>>;
