#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/services/SoundEffect.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"

namespace Vorta {

// Plays one sound record through a small ring of audio sources, with throttling, plays merged
// at the end of the frame and fades.
class SoundEffectController : public platform::Behaviour {
    PLATFORM_TYPE(SoundEffectController, platform::Behaviour)

    std::shared_ptr<SoundEffect> sound;
    std::vector<platform::Ref<platform::AudioSource>> audioSourceBuffer;
    // The next source to use.
    int audioSrcIdx = 0;
    // Game-time seconds; kept only while the record throttles its plays.
    double lastTimePlayed = -99999.0;
    // Plays queued for the end of the current frame.
    int playPendingCount = 0;
    bool waitingForLateUpdate = false;
    platform::EndOfFrame waitEndFrame;

    const std::string& Id() const;
    void SetId(const std::string& id);
    platform::AudioClip* SoundClip() const;
    // Every source of the ring takes the clip; the record keeps its own.
    void SetSoundClip(platform::AudioClip* clip);
    // The first source of the ring, or none.
    platform::AudioSource* AudioSrc() const;
    bool IsPlaying() const;

    // Keeps the record and builds the ring on this object.
    virtual void InitComponent(std::shared_ptr<SoundEffect> record);
    virtual void SetVolume(float volume);
    // Restarts the next source of the ring.
    virtual void Play();
    // Over whatever the first source plays; the ring does not move.
    virtual void PlayOneShot(platform::AudioClip* clip, float volumeScale);
    virtual void PlayDelayed(float delay);
    virtual void Reset() {}
    // Fades out the source of the last play and switches it off.
    virtual void StopFadeOut(float fadeOutTime);
    // Plays the next source from silence up to its volume (0 when muted).
    virtual void PlayFadeIn(float fadeInTime, bool muted);

    void TryNewRandomClip();
    // Stops every source still there; run when the controller is disabled.
    void Mute();
    bool CanPlay() const;
    // Merges the plays asked for within one frame into a spaced burst after it.
    void PlayQueued();
    void Stop();
    // Stops the sources and drops the plays still queued.
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    platform::AudioSource* CreateAudioSource(const SoundEffect& record);
    platform::Routine FadeOut(platform::Ref<platform::AudioSource> source, float seconds);
    platform::Routine FadeIn(platform::Ref<platform::AudioSource> source, float seconds);

  private:
    // The source at audioSrcIdx after TryNewRandomClip has wrapped it; none for an empty ring.
    platform::AudioSource* NextSource(const char* operation);
    void UseNextAudioSource();
    platform::Routine PlayInLateUpdate();

    // Where the last play request went: fades out act on it.
    int lastPlaySrcIdx = 0;
    platform::RoutineHandle flush;
};

}  // namespace Vorta
