#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"

namespace Vorta {

// What to play and how; registered with the sound manager by id.
struct SoundEffect {
    SoundEffect() = default;
    // Keyed by the clip's name.
    explicit SoundEffect(platform::AudioClip* clip);

    std::string id;
    platform::Ref<platform::AudioClip> audioClip;
    int maxAudioSources = 1;
    bool loop = false;
    int priority = 128;
    float volume = 1.f;
    float pitch = 1.f;
    float pan = 0.f;
    // Seconds.
    float multiplePlayDelay = 0.05f;
    float delayUntilNextPlay = 0.f;
    float defaultVolume = 1.f;
    float defaultPitch = 1.f;
    float defaultPan = 0.f;

    // The values at registration become the defaults.
    void ResetDefaults();
    // Records are the same sound when their ids are.
    bool operator==(const SoundEffect& other) const { return id == other.id; }
};

}  // namespace Vorta
