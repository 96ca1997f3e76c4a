/*
 * Hands initialisation on to the skin's avatar, with forceLoad unchanged, and registers the skin's
 * fields and methods under the names by which the platform finds them.
 */
#include "game/ui/menus/UIKadeSkinController.h"

#include "game/ui/menus/UIKadeSkinAvatar.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIKadeSkinController, "Vorta.UIKadeSkinController") {
    using Vorta::UIKadeSkinController;
    type.Field("SkinId", &UIKadeSkinController::SkinId);
    type.Field("Avatar", &UIKadeSkinController::Avatar);
    type.Method("SelectSkin", &UIKadeSkinController::SelectSkin);
    type.Method("ChangePlayerSkin", &UIKadeSkinController::ChangePlayerSkin);
}

namespace Vorta {

void UIKadeSkinController::InitControllers(bool forceLoad) {
    if (Avatar) Avatar->Init(forceLoad);
}

}  // namespace Vorta
