#pragma once

#include <string>
#include <vector>

#include "game/services/SoundEffect.h"

namespace Vorta {

// Layered music: one clip per layer, all started together, one audio source each.
struct MultiClipSoundEffect : SoundEffect {
    MultiClipSoundEffect() = default;
    MultiClipSoundEffect(std::vector<platform::Ref<platform::AudioClip>> clips,
                         std::string soundId);

    std::vector<platform::Ref<platform::AudioClip>> Clips;
};

}  // namespace Vorta
