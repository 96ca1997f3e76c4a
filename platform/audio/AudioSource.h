#pragma once

#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {

template <class T>
class TypeBuilder;

// Plays clips on the null audio backend: nothing is heard, but time is kept as if it were.
// Each frame, after LateUpdate, the audio system moves the source on by the game's
// deltaTime times its pitch, so a non-looping clip stops once it has played to its end.
// What is started is recorded by the audio system for tests.
class AudioSource : public Behaviour {
    PLATFORM_TYPE(AudioSource, Behaviour)

    bool ReceivesUpdates() const override { return false; }

    AudioClip* clip() const { return clip_.Get(); }
    // A new clip stops the one playing.
    void SetClip(AudioClip* clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // 0 (most important) to 256.
    int priority() const { return priority_; }
    void SetPriority(int priority);
    // 0 to 1.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // -3 to 3; the rate the clip plays at (below 0 backwards, which takes as long).
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    // -1 (left) to 1 (right).
    float panStereo() const { return panStereo_; }
    void SetPanStereo(float pan);
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    // Plays the clip whenever the source is enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Seconds into the clip; 0 when it is not playing.
    float time() const;
    void SetTime(float seconds);
    // True from Play (or PlayDelayed) until the clip and every one-shot on it have played
    // out, or it is stopped; false while paused.
    bool isPlaying() const;

    // From the start; resumes instead when paused.
    void Play();
    // The clip starts sounding after `delay` seconds of game time; it plays meanwhile.
    void PlayDelayed(float delay);
    // Plays `clip` once at volume x volumeScale, over whatever the source plays.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.f);
    void Stop();
    void Pause();
    void UnPause();
    // The one-shots this source has played.
    int oneShotCount() const { return oneShotCount_; }

    void OnEnable() override;
    void OnDisable() override;

    // Driven by the audio system.
    void Advance(float deltaTime);

  private:
    // One sound being played: the source's clip or a one-shot.
    struct Voice {
        Ref<AudioClip> clip;
        // Seconds into the clip.
        double position = 0.0;
        // Game seconds before it starts sounding.
        double delay = 0.0;
        // The frame it was asked for in: that frame's time went by before it began.
        int startFrame = 0;
    };
    friend void DescribeFields(TypeBuilder<AudioSource>& type);
    bool CanPlay() const;
    void StartClip(float delay);
    void Record(AudioClip* clip, float volumeScale, bool oneShot) const;
    // False once a voice that does not loop has played to its end.
    bool AdvanceVoice(Voice& voice, double deltaTime, bool loop);

    Ref<AudioClip> clip_;
    bool loop_ = false;
    int priority_ = 128;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    float panStereo_ = 0.f;
    bool mute_ = false;
    bool playOnAwake_ = true;

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
    int oneShotCount_ = 0;
};

}  // namespace platform
