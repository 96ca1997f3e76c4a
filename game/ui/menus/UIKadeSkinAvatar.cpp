/*
 * Puts the sprite on the avatar image during initialisation, so a sprite handed over through
 * SetSprite appears only with the next Init.
 */
#include "game/ui/menus/UIKadeSkinAvatar.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIKadeSkinAvatar, "Vorta.UIKadeSkinAvatar") {
    using Vorta::UIKadeSkinAvatar;
    type.Field("Avatar", &UIKadeSkinAvatar::Avatar);
    type.Field("Background", &UIKadeSkinAvatar::Background);
    type.Field("Sprite", &UIKadeSkinAvatar::Sprite);
}

namespace Vorta {

void UIKadeSkinAvatar::InitControllers(bool /*forceLoad*/) {
    if (Avatar && Sprite) Avatar->SetSprite(Sprite.Get());
}

}  // namespace Vorta
