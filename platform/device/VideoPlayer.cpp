#include "platform/device/VideoPlayer.h"

#include "platform/core/TypeBuilder.h"
#include "platform/device/DeviceSystem.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(platform::VideoPlayer, "VideoPlayer") {
    type.Field("clip", &platform::VideoPlayer::clip);
    type.Field("url", &platform::VideoPlayer::url);
    type.Field("skipOnTouch", &platform::VideoPlayer::skipOnTouch);
}

namespace platform {
namespace {

// Frame times add up in floating point; a video due to end on this frame must not slip one.
constexpr double kTimeSlack = 1e-6;

}  // namespace

void VideoPlayer::Play() {
    if (playing_) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("[VideoPlayer] " + name() + " is inactive and does not play");
        return;
    }
    if (!clip && url.empty()) {
        Log::Warning("[VideoPlayer] " + name() + " has neither a clip nor a URL to play");
        return;
    }
    if (!clip && !DeviceSystem::Profile().videoLengths.contains(url))
        Log::Warning("[VideoPlayer] no length is known for " + url + "; it ends at once");
    playingLength_ = length();
    startTime_ = Time::unscaledTime();
    startFrame_ = Time::frameCount();
    playing_ = true;
}

void VideoPlayer::Stop() {
    playing_ = false;
}

bool VideoPlayer::Skip() {
    if (!playing_ || !skipOnTouch) return false;
    End();
    return true;
}

double VideoPlayer::time() const {
    return playing_ ? Time::unscaledTime() - startTime_ : 0.0;
}

double VideoPlayer::length() const {
    if (clip) return clip->length();
    const auto& lengths = DeviceSystem::Profile().videoLengths;
    auto it = lengths.find(url);
    return it == lengths.end() ? 0.0 : it->second;
}

void VideoPlayer::Update() {
    if (!playing_) return;
    if (skipOnTouch && TouchBeganSinceStart())
        Skip();
    else if (time() + kTimeSlack >= playingLength_)
        End();
}

// Stopping with its object, as the engine's player does, so no stale ending fires later.
void VideoPlayer::OnDisable() {
    Stop();
}

// The touch that started the video (a button tap in the same frame) does not skip it.
bool VideoPlayer::TouchBeganSinceStart() const {
    if (Time::frameCount() == startFrame_) return false;
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).phase == TouchPhase::Began) return true;
    return false;
}

void VideoPlayer::End() {
    playing_ = false;
    loopPointReached.Raise(this);
}

}  // namespace platform
