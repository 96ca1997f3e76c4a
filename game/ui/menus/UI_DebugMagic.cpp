#include "game/ui/menus/UI_DebugMagic.h"

#include <memory>

#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "game/flow/MenuSection.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameModeType.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UI_DebugMagic, "Vorta.UI_DebugMagic") {}

namespace Vorta {

void UI_DebugMagic::UnLockLevelsUntilLevelId(const std::string& levelId) {
    auto level = std::make_shared<PlexaRunnerEngine::PlayerLevelData>();
    level->Id = levelId;
    level->Stars = 3;
    level->UnlockedStars = {true};
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    platform::Require(game->VortaPlayerManager())->AddCompleteLevel(level);
    platform::Require(game->LoadingManager())
        ->ReloadScene(static_cast<int>(VortaGameModeType::Menu), static_cast<int>(MenuSection::Map),
                      static_cast<int>(VortaPopUpType::None), {});
}

void UI_DebugMagic::UnLockAllLevels() {
    UnLockLevelsUntilLevelId("LVL_0120");
}

}  // namespace Vorta
