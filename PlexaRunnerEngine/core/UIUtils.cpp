/*
 * Stateless helpers for the UI: number text, conversion between sprites and textures, the
 * application's address, sound effects and placing transforms. Conversions that cannot be done
 * return null or no value, so callers have to check the result.
 */
#include "PlexaRunnerEngine/core/UIUtils.h"

#include <cmath>

#include "PlexaRunnerEngine/core/Constants.h"
#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "platform/core/Transform.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture2D.h"

namespace PlexaRunnerEngine {

// With the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4.
std::string UIUtils::GetUINumber(float number) {
    // Halves round to even, as the UI's numbers always have.
    std::string grouped = platform::NumberFormat::Format(std::nearbyint(number), NUMBER_FORMAT);
    // The fallback formats the value as it came in, before rounding, so 0.4 is passed on as 0.4.
    return grouped.empty() ? platform::NumberFormat::Format(number) : grouped;
}

std::string UIUtils::GetUINumber(int number) {
    return GetUINumber(static_cast<float>(number));
}

std::unique_ptr<platform::Sprite> UIUtils::GetSpriteFromTexture2D(platform::Texture2D* texture) {
    if (!texture || texture->width() == 0) return nullptr;
    const platform::Rect whole{0.f, 0.f, float(texture->width()), float(texture->height())};
    return std::make_unique<platform::Sprite>(texture->name(), texture, whole,
                                              platform::Vector2{0.5f, 0.5f});
}

std::unique_ptr<platform::Texture2D> UIUtils::GetTexture2DFromSprite(
    const platform::Sprite* sprite) {
    platform::Texture2D* source = sprite ? sprite->texture() : nullptr;
    if (!source) return nullptr;
    const platform::Rect& area = sprite->rect();
    const int width = int(area.width), height = int(area.height);
    // The sizes were cut to whole pixels above: an area 10.9 wide copies 10 columns, and one
    // narrower than a pixel counts as empty.
    if (width <= 0 || height <= 0) return nullptr;
    auto copy = std::make_unique<platform::Texture2D>(width, height);
    // The copy starts at its own origin while the source is read from the area's corner: with the
    // corner at (32, 16), pixel (1, 2) comes from (33, 18).
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            copy->SetPixel(x, y, source->GetPixel(int(area.x) + x, int(area.y) + y));
    return copy;
}

std::optional<std::string> UIUtils::GetAppUrl() {
    const std::string_view url = Constants::APP_URL;
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0 || schemeEnd + 3 == url.size()) {
        Debug::LogError("[UIUtils] Invalid app url: " + std::string(url));
        return std::nullopt;
    }
    return std::string(url);
}

void UIUtils::PlaySoundEffect(platform::AudioClip* clip) {
    GameManager* registry = GameManager::Instance();
    PlexaRunnerEngine::SoundManager* sounds = registry ? registry->SoundManager() : nullptr;
    // A null clip can be passed on, since PlaySound ignores it.
    if (sounds) sounds->PlaySound(clip);
}

void UIUtils::PlaceStretched(platform::Transform* child, platform::Transform* parent) {
    child->SetParent(parent, false);
    child->SetLocalScale({1.f, 1.f, 1.f});
    // Other transforms have no offsets, so for them only the parent and scale change.
    if (auto* rect = dynamic_cast<platform::RectTransform*>(child)) {
        rect->SetOffsetMin({0.f, 0.f});
        rect->SetOffsetMax({0.f, 0.f});
    }
}

}  // namespace PlexaRunnerEngine
