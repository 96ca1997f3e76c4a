/*
 * Both windows go through one lookup, which prefers an instance in the scene and can return null.
 */
#include "game/ui/base/HUDInstancer.h"

#include "game/ui/hud/UIHUDGameplay.h"
#include "game/ui/menus/UIHUDMenu.h"

namespace Vorta {

UIHUDMenu* HUDInstancer::InstantiateMainMenu() {
    return FindOrInstantiate<UIHUDMenu>(MainMenuPath);
}

UIHUDGameplay* HUDInstancer::InstantiateHUD() {
    return FindOrInstantiate<UIHUDGameplay>(HUDPath);
}

}  // namespace Vorta
