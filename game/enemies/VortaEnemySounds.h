#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Vorta {

// An enemy's sounds by state: each change plays one of its state's clips at random.
class VortaEnemySounds : public platform::Behaviour {
    PLATFORM_TYPE(VortaEnemySounds, platform::Behaviour)

  public:
    struct EnemyAudioClipData {
        // An EnemyStateEnum value.
        int StateId = 0;
        std::vector<platform::Ref<platform::AudioClip>> AudioClips;
    };

    std::vector<EnemyAudioClipData> AudioClipList;

    // From the first entry of the state; none without one or without clips in it.
    virtual platform::AudioClip* GetAudioClipFromStateId(int state);
    virtual void PlaySFXForState(int state);
};

}  // namespace Vorta
