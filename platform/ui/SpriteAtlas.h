#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Sprite.h"

namespace platform {

// A named set of sprites, loaded by path through Resources::Load<SpriteAtlas>. "UI/HUD/Atlas"
// is either one description, resources/UI/HUD/Atlas.json:
//   {"texture": "UI/HUD/sheet", "sprites": [{"name": "coin", "rect": [0, 0, 64, 64]}, ...]}
// (an entry may name its own "texture"), or a folder of sprite descriptions,
// resources/UI/HUD/Atlas/coin.json and so on. The atlas owns its sprites.
class SpriteAtlas : public Object {
    PLATFORM_TYPE(SpriteAtlas, Object)

    SpriteAtlas() = default;
    explicit SpriteAtlas(std::vector<std::unique_ptr<Sprite>> sprites);

    int spriteCount() const { return int(sprites_.size()); }
    // Null when the atlas holds no sprite of that name.
    Sprite* GetSprite(const std::string& name) const;
    // In the order of the description (or of the folder's sorted file names).
    std::vector<Sprite*> GetSprites() const;

    // The sprites described at `path`, in either form; empty when there are none.
    static std::vector<std::unique_ptr<Sprite>> ReadSprites(const std::string& path);
    // The first sprite of that name described at `path`, reading only that one of a description.
    static std::unique_ptr<Sprite> ReadSprite(const std::string& path, const std::string& name);

  private:
    std::vector<std::unique_ptr<Sprite>> sprites_;
};

}  // namespace platform
