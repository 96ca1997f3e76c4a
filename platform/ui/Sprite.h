#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/MathTypes.h"

namespace platform {

// An image asset: an area (in pixels) of a named texture. Loaded by path through
// Resources::Load<Sprite>: "UI/Icons/coin" is either its own description
// (resources/UI/Icons/coin.json: {"texture": "UI/Icons/sheet", "rect": [x, y, width, height]})
// or the sprite named "coin" of the atlas "UI/Icons" (see SpriteAtlas).
class Sprite : public Object {
    PLATFORM_TYPE(Sprite, Object)

    Sprite() = default;
    Sprite(std::string name, std::string textureName, Rect rect);

    const std::string& textureName() const { return textureName_; }
    const Rect& rect() const { return rect_; }

    // A sprite from its description; `defaultTexture` when it names none. Null, and logged
    // against `origin`, when it is malformed.
    static std::unique_ptr<Sprite> Parse(const std::string& name, const nlohmann::json& description,
                                         const std::string& defaultTexture,
                                         const std::string& origin);

  private:
    std::string textureName_;
    Rect rect_;
};

}  // namespace platform
