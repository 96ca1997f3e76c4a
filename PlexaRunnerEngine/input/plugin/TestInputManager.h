#pragma once

#include "platform/core/Behaviour.h"

// A placeholder of the touch provider's layer that scenes may carry; it does nothing.
class TestInputManager : public platform::Behaviour {
    PLATFORM_TYPE(TestInputManager, platform::Behaviour)
};
