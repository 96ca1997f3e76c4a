/*
 * Forwards the global volume and pause to the current engine's audio system; without one the
 * getters answer 1 and not paused, while the setters log an error and change nothing.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"

namespace platform {
namespace {

AudioSystem* System() {
    AudioSystem* system = AudioSystem::Current();
    if (!system) Log::Error("[AudioListener] needs a running engine");
    return system;
}

}  // namespace

PLATFORM_REGISTER(AudioListener, "AudioListener") {}

float AudioListener::volume() {
    AudioSystem* system = AudioSystem::Current();
    return system ? system->listenerVolume() : 1.f;
}

void AudioListener::SetVolume(float volume) {
    // The clamp belongs here because the audio system stores the value as given.
    if (AudioSystem* system = System()) system->SetListenerVolume(Mathf::Clamp01(volume));
}

bool AudioListener::pause() {
    AudioSystem* system = AudioSystem::Current();
    return system && system->listenerPaused();
}

void AudioListener::SetPause(bool paused) {
    if (AudioSystem* system = System()) system->SetListenerPaused(paused);
}

}  // namespace platform
