/*
 * Keeps time for one main voice and any number of one-shot voices, without producing sound. Play
 * and PlayDelayed replace the main voice through StartClip, while PlayOneShot adds a voice beside
 * it. Advance then moves them all on once per frame and drops those that have ended. One pause
 * flag holds every voice of the source.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"

namespace platform {
namespace {

// Frame times are floats summed into doubles: a clip due to end "now" must not slip a frame.
constexpr double kTimeSlack = 1e-6;

}  // namespace

// Only the settings are registered; the voices, the pause flag and the one-shot count are run-time
// state.
void DescribeFields(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip_);
    type.Field("loop", &AudioSource::loop_);
    type.Field("priority", &AudioSource::priority_);
    type.Field("volume", &AudioSource::volume_);
    type.Field("pitch", &AudioSource::pitch_);
    type.Field("panStereo", &AudioSource::panStereo_);
    type.Field("mute", &AudioSource::mute_);
    type.Field("playOnAwake", &AudioSource::playOnAwake_);
}

PLATFORM_REGISTER(AudioSource, "AudioSource") {
    DescribeFields(type);
}

void AudioSource::SetClip(AudioClip* clip) {
    if (clip_ == clip) return;
    clip_ = clip;
    // Only the main voice is dropped; one-shots already started play on.
    main_.reset();
}

void AudioSource::SetPriority(int priority) {
    priority_ = Mathf::Clamp(priority, 0, 256);
}
void AudioSource::SetVolume(float volume) {
    volume_ = Mathf::Clamp01(volume);
}
void AudioSource::SetPitch(float pitch) {
    pitch_ = Mathf::Clamp(pitch, -3.f, 3.f);
}
void AudioSource::SetPanStereo(float pan) {
    panStereo_ = Mathf::Clamp(pan, -1.f, 1.f);
}

float AudioSource::time() const {
    return main_ ? float(main_->position) : 0.f;
}

void AudioSource::SetTime(float seconds) {
    if (!main_ || !main_->clip) return;
    main_->position = Mathf::Clamp(seconds, 0.f, main_->clip->length());
}

bool AudioSource::isPlaying() const {
    // A main voice still waiting out its delay counts as playing.
    return !paused_ && (main_ || !oneShots_.empty());
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    // Resuming needs a paused main voice. If only one-shots were paused, the clip starts from the
    // beginning, and StartClip clears the flag so they go on too.
    if (paused_ && main_) {
        paused_ = false;
        return;
    }
    StartClip(0.f);
}

void AudioSource::PlayDelayed(float delay) {
    if (CanPlay()) StartClip(delay);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) {
        Log::Error("[AudioSource] PlayOneShot was called with a null AudioClip.");
        return;
    }
    if (!CanPlay()) return;
    oneShots_.push_back(Voice{clip, 0.0, 0.0, Time::frameCount()});
    ++oneShotCount_;
    Record(clip, volumeScale, true);
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    // Pausing an idle source does nothing, so the flag is not left set for a later sound.
    if (isPlaying()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    // Stop also clears the pause, so enabling the source again cannot resume an old voice.
    Stop();
}

void AudioSource::Advance(float deltaTime) {
    if (paused_) return;
    if (main_ && !AdvanceVoice(*main_, deltaTime, loop_)) main_.reset();
    std::erase_if(oneShots_, [&](Voice& voice) { return !AdvanceVoice(voice, deltaTime, false); });
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Log::Warning("[AudioSource] Can not play a disabled audio source");
    return false;
}

void AudioSource::StartClip(float delay) {
    paused_ = false;
    main_.reset();
    if (!clip_) return;
    main_ = Voice{clip_, 0.0, std::max(0.0, double(delay)), Time::frameCount()};
    // A delayed clip is recorded by AdvanceVoice instead, when its delay runs out.
    if (main_->delay == 0.0) Record(clip_.Get(), 1.f, false);
}

void AudioSource::Record(AudioClip* clip, float volumeScale, bool oneShot) const {
    if (AudioSystem* system = AudioSystem::Current())
        system->Record(
            {clip->name(), name(), Time::time(), mute_ ? 0.f : volume_ * volumeScale, oneShot});
}

bool AudioSource::AdvanceVoice(Voice& voice, double deltaTime, bool loop) {
    AudioClip* clip = voice.clip.Get();
    if (!clip) return false;
    // The rest of the frame in which the voice was requested adds nothing to its position or
    // delay.
    if (Time::frameCount() == voice.startFrame) return true;
    if (voice.delay > 0.0) {
        voice.delay -= deltaTime;
        if (voice.delay > kTimeSlack) return true;
        // Time left over after the delay goes into the clip: a 0.5 delay with steps of 0.2 reaches
        // -0.1 on the third, so the clip begins 0.1 seconds in.
        deltaTime = std::max(0.0, -voice.delay);
        voice.delay = 0.0;
        Record(clip, 1.f, false);
    }
    // Played backwards a clip takes as long as forwards.
    voice.position += deltaTime * std::abs(pitch_);
    const double length = clip->length();
    if (!loop) return voice.position < length - kTimeSlack;
    // Keeps the overshoot, so 2.3 in a 2 second clip becomes 0.3. A zero length is skipped because
    // fmod by zero gives NaN.
    if (length > 0.0) voice.position = std::fmod(voice.position, length);
    return true;
}

}  // namespace platform
