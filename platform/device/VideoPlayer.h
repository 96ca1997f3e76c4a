#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/device/VideoClip.h"
#include "platform/loop/Event.h"

namespace platform {

// Plays a full-screen video. Headless nothing shows: a playing video lasts its clip's length
// (or, from a URL, the length the device profile gives that URL) in unscaled game time, then
// ends and raises loopPointReached. When skipOnTouch is set, a touch that begins after the
// video started skips it; a skip ends it as its end does, so waiters see one ending either way.
class VideoPlayer : public Behaviour {
    PLATFORM_TYPE(VideoPlayer, Behaviour)

    // The clip plays when set, else the URL (a packaged file name or an address).
    Ref<VideoClip> clip;
    std::string url;
    bool skipOnTouch = false;

    // Nothing when it already plays, or (logged) when the player is inactive or has nothing.
    void Play();
    // Ends without raising loopPointReached.
    void Stop();
    // False when nothing plays or skipping is not allowed.
    bool Skip();

    bool isPlaying() const { return playing_; }
    // Seconds since the video started; 0 when nothing plays.
    double time() const;
    // Of the video playing, or that Play would play.
    double length() const;

    Event<VideoPlayer*> loopPointReached;

    void Update() override;
    void OnDisable() override;

  private:
    bool TouchBeganSinceStart() const;
    void End();

    bool playing_ = false;
    double startTime_ = 0.0;
    int startFrame_ = 0;
    double playingLength_ = 0.0;
};

}  // namespace platform
