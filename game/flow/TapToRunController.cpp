#include "game/flow/TapToRunController.h"

#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameModeType.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::TapToRunController, "Vorta.TapToRunController") {}

namespace Vorta {

void TapToRunController::Init() {
    IsInitialized = true;
    TapToRunEnabled = true;
}

void TapToRunController::TapToRun(std::shared_ptr<GameModeInitialData> initialData) {
    if (!IsInitialized) Init();
    if (!TapToRunEnabled) return;
    TapToRunEnabled = false;
    VortaGameManager::Instance()->ChangeGameMode(static_cast<int>(VortaGameModeType::Gameplay),
                                                 std::move(initialData));
}

}  // namespace Vorta
