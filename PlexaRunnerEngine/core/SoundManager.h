#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

// The scene's music and effects players; the game's sound manager builds on it.
class SoundManager : public platform::Behaviour {
    PLATFORM_TYPE(SoundManager, platform::Behaviour)

    platform::Ref<platform::AudioSource> MusicSource;
    platform::Ref<platform::AudioSource> FXSource;
    platform::Ref<platform::AudioClip> SceneMusic;

    virtual void Init() {}
    void Awake() override { PlayMusic(); }
    void OnDestroy() override { StopMusic(); }

    // Restarts the music source on the scene's music.
    void PlayMusic();
    void StopMusic();
    // Once, over whatever the effects source is playing.
    void PlaySound(platform::AudioClip* clip);
};

}  // namespace PlexaRunnerEngine
