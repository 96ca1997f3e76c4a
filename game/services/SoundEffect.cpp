/*
 * Describes a sound as plain data: the constructors tie a clip to an id, the registered fields
 * carry the settings, and ResetDefaults takes a snapshot of the volume, pitch and pan.
 */
#include "game/services/SoundEffect.h"

#include <utility>

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SoundEffect, "Vorta.SoundEffect") {
    using Vorta::SoundEffect;
    // The three default values are not registered, since ResetDefaults derives them from the
    // fields that are.
    type.Field("id", &SoundEffect::id);
    type.Field("audioClip", &SoundEffect::audioClip);
    type.Field("randomAudioClips", &SoundEffect::randomAudioClips);
    type.Field("maxAudioSources", &SoundEffect::maxAudioSources);
    type.Field("loop", &SoundEffect::loop);
    type.Field("priority", &SoundEffect::priority);
    type.Field("volume", &SoundEffect::volume);
    type.Field("pitch", &SoundEffect::pitch);
    type.Field("pan", &SoundEffect::pan);
    type.Field("multiplePlayDelay", &SoundEffect::multiplePlayDelay);
    type.Field("delayUntilNextPlay", &SoundEffect::delayUntilNextPlay);
}

namespace Vorta {

SoundEffect::SoundEffect(platform::AudioClip* clip) : audioClip(clip) {
    // Without a clip the id stays empty, and such records compare equal to one another.
    if (clip) id = clip->name();
}

SoundEffect::SoundEffect(platform::AudioClip* clip, std::string soundId)
    : id(std::move(soundId)), audioClip(clip) {}

SoundEffect::SoundEffect(platform::AudioClip* clip, std::string soundId, int audioSources)
    : id(std::move(soundId)), audioClip(clip), maxAudioSources(audioSources) {}

// Call it after the settings are final: a volume of 0.8 becomes the default 0.8, and a later
// change to the volume leaves that default alone until the next call.
void SoundEffect::ResetDefaults() {
    defaultVolume = volume;
    defaultPitch = pitch;
    defaultPan = pan;
}

}  // namespace Vorta
