/*
 * Builds sprites from JSON descriptions and registers the loader that finds them by path. A path
 * is tried first as a description file; failing that, its last part is looked up as a sprite name
 * in the atlas named by the rest. A description read here goes through Sprite::Parse, which needs
 * a valid rect and keeps the texture by name only.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <optional>

#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/ui/SpriteAtlas.h"

PLATFORM_REGISTER(platform::Sprite, "Sprite") {}

namespace platform {
namespace {

// [x, y, width, height] or {"x", "y", "width", "height"}.
std::optional<Rect> ParseRect(const nlohmann::json& value) {
    if (value.is_array() && value.size() == 4 &&
        std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); }))
        return Rect{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                    value[3].get<float>()};
    if (!value.is_object()) return std::nullopt;
    Rect rect;
    for (auto [key, field] : {std::pair{"x", &rect.x},
                              {"y", &rect.y},
                              {"width", &rect.width},
                              {"height", &rect.height}}) {
        auto it = value.find(key);
        // One missing or non-numeric key rejects the whole rect, so a half-filled one is not
        // returned.
        if (it == value.end() || !it->is_number()) return std::nullopt;
        *field = it->get<float>();
    }
    return rect;
}

std::unique_ptr<Object> LoadSprite(const std::string& path) {
    if (auto text = Resources::LoadText(path)) {
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // object; Parse then logs it and returns null.
        const auto description = nlohmann::json::parse(*text, nullptr, false);
        // Without a slash the search gives npos, and adding 1 wraps to 0, so the whole path
        // becomes the name. "UI/Icons/coin" gives "coin".
        const std::string name = path.substr(path.find_last_of('/') + 1);
        return Sprite::Parse(name, description, "", path);
    }
    // Not a file of its own: a sprite of the atlas named by the parent path.
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return nullptr;
    return SpriteAtlas::ReadSprite(path.substr(0, slash), path.substr(slash + 1));
}

// Initialising this constant is what registers the loader; its value is not used.
[[maybe_unused]] const bool loaderRegistered =
    Resources::RegisterLoader(TypeOf<Sprite>(), LoadSprite);

}  // namespace

Sprite::Sprite(std::string name, std::string textureName, Rect rect)
    : textureName_(std::move(textureName)), rect_(rect) {
    SetName(std::move(name));
}

Sprite::Sprite(std::string name, Texture2D* texture, Rect rect, Vector2 pivot)
    : textureName_(texture ? texture->name() : std::string()),
      rect_(rect),
      texture_(texture),
      pivot_(pivot) {
    SetName(std::move(name));
}

std::unique_ptr<Sprite> Sprite::Parse(const std::string& name, const nlohmann::json& description,
                                      const std::string& defaultTexture,
                                      const std::string& origin) {
    // The key is checked first because indexing a const JSON object by a missing key is undefined.
    const auto rect = description.is_object() && description.contains("rect")
                          ? ParseRect(description["rect"])
                          : std::nullopt;
    if (!rect) {
        Log::Error("[Sprite] " + origin + ": sprite \"" + name +
                   "\" needs a \"rect\" [x, y, width, height]");
        return nullptr;
    }
    // A rect was found, so the description is an object here. A texture that is not a string
    // counts as absent and the default is used.
    const auto texture = description.find("texture");
    const bool namesTexture = texture != description.end() && texture->is_string();
    return std::make_unique<Sprite>(
        name, namesTexture ? texture->get<std::string>() : defaultTexture, *rect);
}

}  // namespace platform
