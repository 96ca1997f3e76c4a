#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

// A sound asset: how long it plays and its format; the samples are never decoded. Loaded by
// path from resources/: a WAV file is read for its length, any other file is a JSON
// description {"length": seconds, "channels": n, "frequency": hz} (the last two optional).
class AudioClip : public Object {
    PLATFORM_TYPE(AudioClip, Object)

    AudioClip() = default;
    AudioClip(std::string name, float length, int channels = 1, int frequency = 44100);

    // Seconds.
    float length() const { return length_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int samples() const;

  private:
    float length_ = 0.f;
    int channels_ = 1;
    int frequency_ = 44100;
};

}  // namespace platform
