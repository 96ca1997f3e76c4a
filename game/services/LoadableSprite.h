#pragma once

#include <string>

#include "game/services/SpriteAtlas.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace Vorta {

// A record's picture named by atlas and sprite name, resolved through the sprite provider on
// first use and cached; only a forced load asks again. The atlas owns its sprites, so a sprite
// whose atlas was unloaded reads empty and is resolved anew.
struct LoadableSprite {
    SpriteAtlas AtlasId = SpriteAtlas::TeamSelection;
    std::string SpriteId;
    platform::Ref<platform::Sprite> Sprite;

    void Init(bool forceInit) { LoadSprite(forceInit); }
    void LoadSprite(bool forceLoad);
    platform::Sprite* GetSprite();
};

}  // namespace Vorta
