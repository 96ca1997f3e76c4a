#pragma once

#include "platform/core/Behaviour.h"

namespace platform {

// The ears of the scene (on the camera). Its volume and pause are global, kept per engine
// by the audio system: while paused no source moves on.
class AudioListener : public Behaviour {
    PLATFORM_TYPE(AudioListener, Behaviour)

    bool ReceivesUpdates() const override { return false; }

    // 0 to 1.
    static float volume();
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace platform
