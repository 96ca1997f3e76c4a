/*
 * Turns an atlas and sprite name into a sprite on demand, with GetSprite as the lazy path and
 * LoadSprite(true) as the way to replace the cached result.
 */
#include "game/services/LoadableSprite.h"

#include "game/services/SpriteProvider.h"
#include "platform/core/TypeBuilder.h"

// Only the two keys are registered; the sprite itself is a runtime cache.
PLATFORM_REGISTER(Vorta::LoadableSprite, "Vorta.LoadableSprite") {
    type.Field("AtlasId", &Vorta::LoadableSprite::AtlasId);
    type.Field("SpriteId", &Vorta::LoadableSprite::SpriteId);
}

namespace Vorta {

void LoadableSprite::LoadSprite(bool forceLoad) {
    if (Sprite && !forceLoad) return;
    SpriteProvider* provider = SpriteProvider::Instance();
    // Without a provider the cached sprite is cleared, even on a forced load, and the next
    // GetSprite tries again.
    Sprite = provider ? provider->GetAtlasSprite(AtlasId, SpriteId) : nullptr;
}

platform::Sprite* LoadableSprite::GetSprite() {
    LoadSprite(false);
    return Sprite.Get();
}

}  // namespace Vorta
