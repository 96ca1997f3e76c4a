#pragma once

#include <memory>
#include <vector>

#include "game/services/SoundEffect.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Vorta {

// Plays one sound record through a small ring of audio sources, with throttling and fades.
class SoundEffectController : public platform::Behaviour {
    PLATFORM_TYPE(SoundEffectController, platform::Behaviour)

    std::shared_ptr<SoundEffect> sound;
    std::vector<platform::Ref<platform::AudioSource>> audioSourceBuffer;
    int audioSrcIdx = 0;
    // Game-time seconds; kept only while the record throttles its plays.
    double lastTimePlayed = -99999.0;

    // Keeps the record and builds the ring on this object.
    virtual void InitComponent(std::shared_ptr<SoundEffect> record);
    virtual void SetVolume(float volume);
    virtual void Play();
    // Fades the next source out and switches it off.
    virtual void StopFadeOut(float fadeOutTime);
    // Plays the next source from silence up to its volume (0 when muted).
    virtual void PlayFadeIn(float fadeInTime, bool muted);
    void Stop();
    bool CanPlay() const;
    platform::AudioSource* AudioSrc() const;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

  private:
    platform::AudioSource* CreateAudioSource(const SoundEffect& record);
    platform::AudioSource* CurrentSource();
    void UseNextAudioSource();
    platform::Routine FadeOut(platform::Ref<platform::AudioSource> source, float seconds);
    platform::Routine FadeIn(platform::Ref<platform::AudioSource> source, float seconds);
};

}  // namespace Vorta
