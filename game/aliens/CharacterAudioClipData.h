#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"

namespace Vorta {

// The sound a character makes when the hero enters one state.
struct CharacterAudioClipData {
    // A hero state id.
    int StateId = 0;
    platform::Ref<platform::AudioClip> AudioClip;
};

}  // namespace Vorta
