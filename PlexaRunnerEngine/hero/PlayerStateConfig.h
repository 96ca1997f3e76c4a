#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

// The settings of one hero state, on the state's template.
class PlayerStateConfig : public platform::Behaviour {
    PLATFORM_TYPE(PlayerStateConfig, platform::Behaviour)

  public:
    // One of these animator triggers is set when the state starts.
    std::vector<std::string> AnimationTriggers;
    bool RandomAnimation = true;
    bool DestroyOnFinish = true;
    // Starting this state finishes every other active state.
    bool IsExclusiveState = false;
    platform::Ref<platform::AudioClip> SFX;
};

}  // namespace PlexaRunnerEngine
