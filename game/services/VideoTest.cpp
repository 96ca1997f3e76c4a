/*
 * Schedules one playback of a fixed clip at start, through a video player found on the object or
 * added to it.
 */
#include "game/services/VideoTest.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/device/VideoPlayer.h"

PLATFORM_REGISTER(Vorta::VideoTest, "Vorta.VideoTest") {
    // Start passes this same name to Invoke as a string, so the two must stay equal.
    type.Method("PlayVideo", &Vorta::VideoTest::PlayVideo);
}

namespace Vorta {

void VideoTest::Start() {
    if (PlexaRunnerEngine::Debug::isDebugBuild()) Invoke("PlayVideo", DELAY);
}

// Full screen, with no controls: nothing skips it.
void VideoTest::PlayVideo() {
    auto* player = GetComponent<platform::VideoPlayer>();
    if (!player) player = gameObject()->AddComponent<platform::VideoPlayer>();
    player->url = VIDEO_FILE;
    player->skipOnTouch = false;
    player->Play();
}

}  // namespace Vorta
