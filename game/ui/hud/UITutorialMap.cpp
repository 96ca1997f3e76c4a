/*
 * Makes the tutorial's level current, then asks for the level info pop-up and advances; the level
 * comes first so the choice is in place when the pop-up opens.
 */
#include "game/ui/hud/UITutorialMap.h"

#include "game/flow/VortaGameManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UITutorialMap, "Vorta.UITutorialMap") {}

namespace Vorta {

void UITutorialMap::TutorialAction() {
    platform::Require(VortaGameManager::Instance())->SetCurrentLevel(TUTORIAL_LEVEL_ID);
    ShowPopUp(static_cast<int>(VortaPopUpType::LevelInfo), true);
    NextStep();
}

}  // namespace Vorta
