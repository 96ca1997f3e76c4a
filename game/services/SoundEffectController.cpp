/*
 * Plays one sound record through a ring of audio sources, so that overlapping plays need not cut
 * each other off. InitComponent has to come first, as it stores the record and fills the ring.
 * Play and PlayDelayed then ask CanPlay, take the current source from NextSource and move the ring
 * on with UseNextAudioSource. PlayQueued gathers requests into one batch, while fades run as
 * routines on single sources; lastPlaySrcIdx tells StopFadeOut which source was used last.
 */
#include "game/services/SoundEffectController.h"

#include <algorithm>
#include <string>

#include "PlexaRunnerEngine/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/math/Random.h"

PLATFORM_REGISTER(Vorta::SoundEffectController, "Vorta.SoundEffectController") {}

namespace Vorta {

using PlexaRunnerEngine::Debug;

const std::string& SoundEffectController::Id() const {
    // The static empty string lets the method return a reference even when there is no record.
    static const std::string none;
    return sound ? sound->id : none;
}

void SoundEffectController::SetId(const std::string& id) {
    // The record is shared, so its other holders see the new id as well.
    if (sound) sound->id = id;
}

platform::AudioClip* SoundEffectController::SoundClip() const {
    return sound ? sound->audioClip.Get() : nullptr;
}

void SoundEffectController::SetSoundClip(platform::AudioClip* clip) {
    // Only the sources change; the record keeps its clip, and SoundClip still returns that one.
    for (const auto& source : audioSourceBuffer)
        if (source) source->SetClip(clip);
}

platform::AudioSource* SoundEffectController::AudioSrc() const {
    return audioSourceBuffer.empty() ? nullptr : audioSourceBuffer.front().Get();
}

bool SoundEffectController::IsPlaying() const {
    platform::AudioSource* first = AudioSrc();
    return first && first->isPlaying();
}

void SoundEffectController::InitComponent(std::shared_ptr<SoundEffect> record) {
    sound = std::move(record);
    if (!sound) return;
    // A source count of 0 leaves the ring empty, and Play then only logs a warning.
    for (int i = 0; i < sound->maxAudioSources; ++i)
        audioSourceBuffer.emplace_back(CreateAudioSource(*sound));
}

platform::AudioSource* SoundEffectController::CreateAudioSource(const SoundEffect& record) {
    auto* source = gameObject()->AddComponent<platform::AudioSource>();
    // Keeps a new source silent until one of the play methods starts it.
    source->SetPlayOnAwake(false);
    source->SetLoop(record.loop);
    source->SetPriority(record.priority);
    source->SetVolume(record.volume);
    source->SetPitch(record.pitch);
    source->SetClip(record.audioClip.Get());
    return source;
}

bool SoundEffectController::CanPlay() const {
    if (!enabled() || !gameObject()->activeInHierarchy()) return false;
    if (sound && sound->delayUntilNextPlay > 0.f)
        return platform::Time::time() - lastTimePlayed >= sound->delayUntilNextPlay;
    return true;
}

void SoundEffectController::TryNewRandomClip() {
    const int count = int(audioSourceBuffer.size());
    // The index is wrapped before the early return, because NextSource uses it right after this
    // call even for sounds without random clips.
    if (audioSrcIdx >= count) audioSrcIdx = 0;
    if (!sound || sound->randomAudioClips.empty()) return;
    if (count == 0) {
        Debug::LogWarning(std::to_string(audioSrcIdx) + " audioSrcIdx < audioSourceBufferCount " +
                          std::to_string(count));
        return;
    }
    const int pick = platform::Random::Range(0, int(sound->randomAudioClips.size()));
    if (auto* source = audioSourceBuffer[size_t(audioSrcIdx)].Get())
        source->SetClip(sound->randomAudioClips[size_t(pick)].Get());
}

platform::AudioSource* SoundEffectController::NextSource(const char* operation) {
    // The clip has to be drawn before the source is handed out, as the caller starts it at once.
    TryNewRandomClip();
    if (audioSourceBuffer.empty()) {
        Debug::LogWarning(std::string(operation) + ": " + std::to_string(audioSrcIdx) +
                          " audioSrcIdx < audioSourceBuffer.Count " +
                          std::to_string(audioSourceBuffer.size()));
        return nullptr;
    }
    // Noted before UseNextAudioSource moves the index, so a later StopFadeOut reaches the source
    // that is really sounding.
    lastPlaySrcIdx = audioSrcIdx;
    return audioSourceBuffer[size_t(audioSrcIdx)].Get();
}

void SoundEffectController::UseNextAudioSource() {
    if (sound && sound->delayUntilNextPlay > 0.f) lastTimePlayed = platform::Time::time();
    // Three sources are used in the order 0, 1, 2, 0, so a fourth overlapping play takes over the
    // first one.
    if (++audioSrcIdx >= int(audioSourceBuffer.size())) audioSrcIdx = 0;
}

void SoundEffectController::SetVolume(float volume) {
    for (const auto& source : audioSourceBuffer)
        if (source) source->SetVolume(volume);
}

// A fade-out leaves its source switched off, so every play switches its source on first.
void SoundEffectController::Play() {
    if (!CanPlay()) return;
    platform::AudioSource* source = NextSource("Play");
    if (!source) return;
    source->SetEnabled(true);
    if (source->isPlaying()) source->Stop();
    // A source at pitch 0 would not advance through its clip.
    if (source->pitch() == 0.f) source->SetPitch(1.f);
    source->Play();
    UseNextAudioSource();
}

void SoundEffectController::PlayDelayed(float delay) {
    if (!CanPlay()) return;
    platform::AudioSource* source = NextSource("PlayDelayed");
    if (!source) return;
    source->SetEnabled(true);
    if (source->isPlaying()) source->Stop();
    source->PlayDelayed(delay);
    UseNextAudioSource();
}

void SoundEffectController::PlayOneShot(platform::AudioClip* clip, float volumeScale) {
    if (!CanPlay()) return;
    if (sound && sound->delayUntilNextPlay > 0.f) lastTimePlayed = platform::Time::time();
    // One-shots go to the first source and leave the ring where it is, since they mix with
    // whatever that source is playing.
    platform::AudioSource* source = AudioSrc();
    if (!source || !clip) return;
    source->SetEnabled(true);
    source->PlayOneShot(clip, volumeScale);
}

void SoundEffectController::PlayQueued() {
    if (!CanPlay()) return;
    ++playPendingCount;
    // Only the first request of a batch starts the routine; the later ones just raise the count.
    if (!waitingForLateUpdate) flush = StartRoutine(PlayInLateUpdate());
}

platform::Routine SoundEffectController::PlayInLateUpdate() {
    waitingForLateUpdate = true;
    co_await waitEndFrame;
    waitingForLateUpdate = false;
    if (playPendingCount > 1) {
        // Spreads simultaneous requests out and caps them at the number of sources. With no
        // delayUntilNextPlay, three requests on two sources 0.05 seconds apart start at 0 and
        // 0.05, and the third is dropped.
        for (int i = 0; i < sound->maxAudioSources && i < playPendingCount; ++i)
            PlayDelayed(float(i) * sound->multiplePlayDelay);
    } else if (playPendingCount == 1) {
        Play();
    }
    playPendingCount = 0;
}

void SoundEffectController::Stop() {
    for (const auto& source : audioSourceBuffer)
        if (source) source->Stop();
}

void SoundEffectController::Mute() {
    Stop();
}

void SoundEffectController::OnDisable() {
    Mute();
    if (flush.IsRunning()) StopRoutine(flush);
    // A routine stopped halfway cannot clear its own state. If the flag stayed set, PlayQueued
    // would count requests without ever starting another routine.
    waitingForLateUpdate = false;
    playPendingCount = 0;
}

void SoundEffectController::StopFadeOut(float fadeOutTime) {
    if (lastPlaySrcIdx >= int(audioSourceBuffer.size())) return;
    platform::AudioSource* source = audioSourceBuffer[size_t(lastPlaySrcIdx)].Get();
    if (!source) return;
    // A source this quiet is cut off without a fade, and its volume is set back to 1 for its next
    // use.
    if (source->volume() <= 0.2f) {
        source->SetEnabled(false);
        source->SetVolume(1.f);
        return;
    }
    StartRoutine(FadeOut(source, fadeOutTime));
}

void SoundEffectController::PlayFadeIn(float fadeInTime, bool muted) {
    if (!CanPlay() || audioSourceBuffer.empty()) return;
    if (audioSrcIdx >= int(audioSourceBuffer.size())) audioSrcIdx = 0;
    lastPlaySrcIdx = audioSrcIdx;
    platform::AudioSource* source = audioSourceBuffer[size_t(audioSrcIdx)].Get();
    if (!source) return;
    // FadeIn climbs to the volume it finds, so this line picks the target: a source left at 0.4 is
    // raised to 1, or set to 0 when muted.
    if (source->volume() < 1.f) source->SetVolume(muted ? 0.f : 1.f);
    StartRoutine(FadeIn(source, fadeInTime));
}

platform::Routine SoundEffectController::FadeOut(platform::Ref<platform::AudioSource> source,
                                                 float seconds) {
    const float start = source->volume();
    float elapsed = 0.f;
    // The source is checked again after every wait, since it may be destroyed between frames. From
    // 0.8 over 2 seconds with 0.5-second frames, the volume falls by 0.2 a frame and reaches
    // silence after about four.
    while (source && source->volume() > 0.f && elapsed < seconds) {
        const float step = platform::Time::deltaTime();
        source->SetVolume(std::max(0.f, source->volume() - step * start / seconds));
        elapsed += step;
        co_await platform::NextFrame{};
    }
    if (!source) co_return;
    source->SetEnabled(false);
    // Restored only once the source is disabled, so the old level is not heard and the next play
    // does not begin at 0.
    source->SetVolume(start);
    source->Stop();
}

platform::Routine SoundEffectController::FadeIn(platform::Ref<platform::AudioSource> source,
                                                float seconds) {
    source->SetEnabled(true);
    // The target must be read before the volume is zeroed. A target of 0 ends the loop at once and
    // leaves the source playing silently.
    const float target = source->volume();
    source->SetVolume(0.f);
    source->Play();
    float elapsed = 0.f;
    while (source && source->volume() < target && elapsed <= seconds) {
        const float step = platform::Time::deltaTime();
        // The minimum keeps a long frame from overshooting the target.
        source->SetVolume(std::min(target, source->volume() + step * target / seconds));
        elapsed += step;
        co_await platform::NextFrame{};
    }
}

void SoundEffectController::OnDestroy() {
    // The sources are separate components on the same object, so they are removed here in case the
    // object outlives this controller.
    for (const auto& source : audioSourceBuffer)
        if (source) platform::Object::Destroy(source.Get());
}

}  // namespace Vorta
