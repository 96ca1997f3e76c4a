#pragma once

#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

// A packaged video. Headless nothing is decoded: a clip is described in data by its length,
// a text asset {"length": seconds} loaded with Resources::Load<VideoClip>(path).
class VideoClip : public Object {
    PLATFORM_TYPE(VideoClip, Object)

    // Seconds.
    double length() const { return length_; }
    void SetLength(double seconds) { length_ = seconds < 0.0 ? 0.0 : seconds; }

  private:
    double length_ = 0.0;
};

}  // namespace platform
