#pragma once

#include "platform/core/Behaviour.h"

namespace Vorta {

// An empty component type the game declares; nothing uses it.
class Template : public platform::Behaviour {
    PLATFORM_TYPE(Template, platform::Behaviour)
};

}  // namespace Vorta
