#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class AudioClip;
class Transform;
}  // namespace platform

namespace PlexaRunnerEngine {

// Conversions and services the UI shares.
class UIUtils {
  public:
    UIUtils() = delete;

    static constexpr std::string_view NUMBER_FORMAT = "##,#";

    // Rounded to a whole number and grouped by thousands; a value that rounds to 0 has no
    // digits in that format, so its plain text stands instead.
    static std::string GetUINumber(float number);
    static std::string GetUINumber(int number);
    // The application's address, when it holds an absolute one.
    static std::optional<std::string> GetAppUrl();
    static int GetAndroidSDKInt() { return -1; }
    // Through the game manager's sound manager, when both are there.
    static void PlaySoundEffect(platform::AudioClip* clip);
    // Makes `child` a child of `parent` at scale one; a rect fills its parent.
    static void PlaceStretched(platform::Transform* child, platform::Transform* parent);
};

}  // namespace PlexaRunnerEngine
