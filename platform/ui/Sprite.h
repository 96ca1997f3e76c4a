#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/MathTypes.h"
#include "platform/ui/Texture2D.h"

namespace platform {

// An image asset: an area (in pixels) of a named texture. Loaded by path through
// Resources::Load<Sprite>: "UI/Icons/coin" is either its own description
// (resources/UI/Icons/coin.json: {"texture": "UI/Icons/sheet", "rect": [x, y, width, height]})
// or the sprite named "coin" of the atlas "UI/Icons" (see SpriteAtlas).
class Sprite : public Object {
    PLATFORM_TYPE(Sprite, Object)

    Sprite() = default;
    Sprite(std::string name, std::string textureName, Rect rect);
    // An area of a texture made in memory, with its pivot in fractions of the area.
    Sprite(std::string name, Texture2D* texture, Rect rect, Vector2 pivot);

    const std::string& textureName() const { return textureName_; }
    const Rect& rect() const { return rect_; }
    // The texture made in memory; empty for a sprite of a named texture.
    Texture2D* texture() const { return texture_.Get(); }
    Vector2 pivot() const { return pivot_; }

    // A sprite from its description; `defaultTexture` when it names none. Null, and logged
    // against `origin`, when it is malformed.
    static std::unique_ptr<Sprite> Parse(const std::string& name, const nlohmann::json& description,
                                         const std::string& defaultTexture,
                                         const std::string& origin);

  private:
    std::string textureName_;
    Rect rect_;
    Ref<Texture2D> texture_;
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace platform
