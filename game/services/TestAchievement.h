#pragma once

#include "platform/core/Behaviour.h"

namespace Vorta {

// Key A completes the test achievement; only in a debug build.
class TestAchievement : public platform::Behaviour {
    PLATFORM_TYPE(TestAchievement, platform::Behaviour)

  public:
    void Update() override;
};

}  // namespace Vorta
