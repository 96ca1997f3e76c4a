/*
 * Ends the level by asking the required game manager to quit it, and reports the finish as handled
 * without any condition.
 */
#include "game/track/SpecialActionsFinishLevel002.h"

#include "game/flow/VortaGameManager.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActionsFinishLevel002, "Vorta.SpecialActionsFinishLevel002") {}

namespace Vorta {

bool SpecialActionsFinishLevel002::FinishLevelAction() {
    platform::Require(VortaGameManager::Instance())->QuitLevel();
    return true;
}

}  // namespace Vorta
