#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"

namespace Vorta {

// What to play and how; registered with the sound manager by id.
struct SoundEffect {
    SoundEffect() = default;
    // Keyed by the clip's name.
    explicit SoundEffect(platform::AudioClip* clip);
    SoundEffect(platform::AudioClip* clip, std::string soundId);
    SoundEffect(platform::AudioClip* clip, std::string soundId, int audioSources);
    virtual ~SoundEffect() = default;
    SoundEffect(const SoundEffect&) = default;
    SoundEffect& operator=(const SoundEffect&) = default;

    std::string id;
    platform::Ref<platform::AudioClip> audioClip;
    // When it holds clips, each play draws one for the source about to play.
    std::vector<platform::Ref<platform::AudioClip>> randomAudioClips;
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
    // Records are the same sound when their ids are, whatever kind of record either is.
    bool operator==(const SoundEffect& other) const { return id == other.id; }
};

}  // namespace Vorta
