/*
 * Plays the scene's music and one-shot effects through separate sources, and does nothing when the
 * source or clip it needs is missing.
 */
#include "PlexaRunnerEngine/core/SoundManager.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::SoundManager, "PlexaRunnerEngine.SoundManager") {
    using PlexaRunnerEngine::SoundManager;
    type.Field("MusicSource", &SoundManager::MusicSource);
    type.Field("FXSource", &SoundManager::FXSource);
    type.Field("SceneMusic", &SoundManager::SceneMusic);
}

namespace PlexaRunnerEngine {

void SoundManager::PlayMusic() {
    auto* source = MusicSource.Get();
    auto* music = SceneMusic.Get();
    if (!source || !music) return;
    // Stopping first makes the music start over even if this clip was already playing.
    source->Stop();
    source->SetClip(music);
    source->Play();
}

void SoundManager::StopMusic() {
    if (auto* source = MusicSource.Get()) source->Stop();
}

void SoundManager::PlaySound(platform::AudioClip* clip) {
    auto* source = FXSource.Get();
    // The clip is passed with the call, so the source's own clip stays as it was.
    if (source && clip) source->PlayOneShot(clip);
}

}  // namespace PlexaRunnerEngine
