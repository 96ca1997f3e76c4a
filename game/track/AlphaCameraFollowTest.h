#pragma once

#include "PlexaRunnerEngine/hero/FollowTarget.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Vorta {

// Switches the camera's follow on when a run starts, at once or after a delay.
class AlphaCameraFollowTest : public platform::Behaviour {
    PLATFORM_TYPE(AlphaCameraFollowTest, platform::Behaviour)

  public:
    platform::Ref<PlexaRunnerEngine::FollowTarget> FollowTarget;
    // Seconds.
    float Delay = 2.f;

    void StartRunProcess(bool instantly);
    void EnableFollowTarget();
};

}  // namespace Vorta
