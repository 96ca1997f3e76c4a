#pragma once

#include "platform/core/Behaviour.h"

namespace Vorta {

// A developer's probe of the events feed: asks whether an event is active after each load.
// Like every test behaviour it acts only in a debug build.
class TestEvents : public platform::Behaviour {
    PLATFORM_TYPE(TestEvents, platform::Behaviour)

  public:
    void Start() override;
    void HandleOnEventsLoaded();
};

}  // namespace Vorta
