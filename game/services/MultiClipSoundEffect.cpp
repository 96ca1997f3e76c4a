/*
 * Builds a layered sound record from a list of clips and an id.
 */
#include "game/services/MultiClipSoundEffect.h"

#include <utility>

namespace Vorta {

MultiClipSoundEffect::MultiClipSoundEffect(std::vector<platform::Ref<platform::AudioClip>> clips,
                                           std::string soundId)
    : Clips(std::move(clips)) {
    id = std::move(soundId);
    // Counted from the member, because the parameter has already been moved from.
    maxAudioSources = int(Clips.size());
}

}  // namespace Vorta
