#include "game/services/SoundEffectController.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::SoundEffectController, "Vorta.SoundEffectController") {}

namespace Vorta {

void SoundEffectController::InitComponent(std::shared_ptr<SoundEffect> record) {
    sound = std::move(record);
    if (!sound) return;
    for (int i = 0; i < sound->maxAudioSources; ++i)
        audioSourceBuffer.emplace_back(CreateAudioSource(*sound));
}

platform::AudioSource* SoundEffectController::CreateAudioSource(const SoundEffect& record) {
    auto* source = gameObject()->AddComponent<platform::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(record.loop);
    source->SetPriority(record.priority);
    source->SetVolume(record.volume);
    source->SetPitch(record.pitch);
    source->SetClip(record.audioClip.Get());
    return source;
}

platform::AudioSource* SoundEffectController::AudioSrc() const {
    return audioSourceBuffer.empty() ? nullptr : audioSourceBuffer.front().Get();
}

platform::AudioSource* SoundEffectController::CurrentSource() {
    if (audioSourceBuffer.empty()) return nullptr;
    if (audioSrcIdx >= int(audioSourceBuffer.size())) audioSrcIdx = 0;
    return audioSourceBuffer[size_t(audioSrcIdx)].Get();
}

bool SoundEffectController::CanPlay() const {
    if (!enabled() || !gameObject()->activeInHierarchy()) return false;
    if (sound && sound->delayUntilNextPlay > 0.f)
        return platform::Time::time() - lastTimePlayed >= sound->delayUntilNextPlay;
    return true;
}

void SoundEffectController::UseNextAudioSource() {
    if (sound && sound->delayUntilNextPlay > 0.f) lastTimePlayed = platform::Time::time();
    if (++audioSrcIdx >= int(audioSourceBuffer.size())) audioSrcIdx = 0;
}

void SoundEffectController::SetVolume(float volume) {
    for (const auto& source : audioSourceBuffer)
        if (source) source->SetVolume(volume);
}

void SoundEffectController::Play() {
    if (!CanPlay()) return;
    platform::AudioSource* source = CurrentSource();
    if (!source) return;
    if (source->isPlaying()) source->Stop();
    if (source->pitch() == 0.f) source->SetPitch(1.f);
    source->Play();
    UseNextAudioSource();
}

void SoundEffectController::Stop() {
    for (const auto& source : audioSourceBuffer)
        if (source) source->Stop();
}

void SoundEffectController::StopFadeOut(float fadeOutTime) {
    platform::AudioSource* source = CurrentSource();
    if (!source) return;
    if (source->volume() <= 0.2f) {
        source->SetEnabled(false);
        source->SetVolume(1.f);
        return;
    }
    StartRoutine(FadeOut(source, fadeOutTime));
}

void SoundEffectController::PlayFadeIn(float fadeInTime, bool muted) {
    platform::AudioSource* source = CurrentSource();
    if (!source) return;
    if (source->volume() < 1.f) source->SetVolume(muted ? 0.f : 1.f);
    StartRoutine(FadeIn(source, fadeInTime));
}

platform::Routine SoundEffectController::FadeOut(platform::Ref<platform::AudioSource> source,
                                                 float seconds) {
    const float start = source->volume();
    float elapsed = 0.f;
    while (source && source->volume() > 0.f && elapsed < seconds) {
        const float step = platform::Time::deltaTime();
        source->SetVolume(std::max(0.f, source->volume() - step * start / seconds));
        elapsed += step;
        co_await platform::NextFrame{};
    }
    if (!source) co_return;
    source->SetEnabled(false);
    source->SetVolume(start);
    source->Stop();
}

platform::Routine SoundEffectController::FadeIn(platform::Ref<platform::AudioSource> source,
                                                float seconds) {
    source->SetEnabled(true);
    const float target = source->volume();
    source->SetVolume(0.f);
    source->Play();
    float elapsed = 0.f;
    while (source && source->volume() < target && elapsed <= seconds) {
        const float step = platform::Time::deltaTime();
        source->SetVolume(std::min(target, source->volume() + step * target / seconds));
        elapsed += step;
        co_await platform::NextFrame{};
    }
}

void SoundEffectController::OnDestroy() {
    for (const auto& source : audioSourceBuffer)
        if (source) platform::Object::Destroy(source.Get());
}

}  // namespace Vorta
