/*
 * Steps the enabled audio sources of the current world each frame and keeps a bounded history of
 * the sounds that began.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"

namespace platform {

PLATFORM_ENGINE_SYSTEM(AudioSystem, 510);

AudioSystem* AudioSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::OnRender() {
    // A paused listener also holds back the delays of clips that have not started sounding.
    if (listenerPaused_) return;
    const float deltaTime = Time::deltaTime();
    World::Current().ForEachObjectOfType<AudioSource>([&](AudioSource* source) {
        if (source->isActiveAndEnabled()) source->Advance(deltaTime);
    });
}

void AudioSystem::Record(PlayedSound sound) {
    played_.push_back(std::move(sound));
    // Sound 4097 pushes out the first.
    if (played_.size() > kHistoryLimit) played_.pop_front();
}

}  // namespace platform
