#pragma once

#include "platform/core/Behaviour.h"

namespace Vorta {

// Plays the test video full screen 5 s after it starts; only in a debug build.
class VideoTest : public platform::Behaviour {
    PLATFORM_TYPE(VideoTest, platform::Behaviour)

  public:
    static constexpr float DELAY = 5.f;
    static constexpr const char* VIDEO_FILE = "ZEVivozOvid_768i1024.vu4";

    void Start() override;
    void PlayVideo();
};

}  // namespace Vorta
