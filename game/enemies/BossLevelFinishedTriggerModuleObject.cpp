/*
 * Settles the end of a boss level by the boss's remaining lives. LaunchTrigger asks IsBossDefeated
 * first, then either opens the failed pop-up and stops there, or sends the boss into DieAdvance.
 */
#include "game/enemies/BossLevelFinishedTriggerModuleObject.h"

#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "game/flow/VortaGameManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BossLevelFinishedTriggerModuleObject,
                  "Vorta.BossLevelFinishedTriggerModuleObject") {}

namespace Vorta {

bool BossLevelFinishedTriggerModuleObject::IsBossDefeated() {
    const auto* boss = VortaBossEnemyController::FindInScene();
    return !boss || boss->BossData.Lives <= 0;
}

void BossLevelFinishedTriggerModuleObject::LaunchTrigger() {
    if (!IsBossDefeated()) {
        VortaGameManager* game = platform::Require(VortaGameManager::Instance());
        platform::Require(game->PopUpManager())->Show(int(VortaPopUpType::LevelFailed), false);
        return;
    }
    // The boss is looked up again because a missing one also counts as defeated and reaches this
    // point; then neither a state change nor a pop-up follows.
    if (auto* boss = VortaBossEnemyController::FindInScene())
        boss->ChangeState(int(BossStateEnum::DieAdvance));
}

}  // namespace Vorta
