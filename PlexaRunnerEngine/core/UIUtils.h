#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class AudioClip;
class Sprite;
class Texture2D;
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
    // A sprite over the whole texture, pivot at its centre; null for no or an empty texture.
    static std::unique_ptr<platform::Sprite> GetSpriteFromTexture2D(platform::Texture2D* texture);
    // A new texture of the sprite's size holding the pixels of its area; null for no sprite,
    // one without a texture in memory or an empty area.
    static std::unique_ptr<platform::Texture2D> GetTexture2DFromSprite(
        const platform::Sprite* sprite);
    // The application's address, when it holds an absolute one.
    static std::optional<std::string> GetAppUrl();
    static int GetAndroidSDKInt() { return -1; }
    // Through the game manager's sound manager, when both are there.
    static void PlaySoundEffect(platform::AudioClip* clip);
    // Makes `child` a child of `parent` at scale one; a rect fills its parent.
    static void PlaceStretched(platform::Transform* child, platform::Transform* parent);
};

}  // namespace PlexaRunnerEngine
