/*
 * Counts a delay down by frame time and then hands over to the rising state, after entry has
 * written the starting life count.
 */
#include "game/enemies/VortaWarloxIdleBossState.h"

#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaWarloxIdleBossState, "Vorta.VortaWarloxIdleBossState") {
    type.Field("IdleTime", &Vorta::VortaWarloxIdleBossState::IdleTime);
}

namespace Vorta {

void VortaWarloxIdleBossState::StartState() {
    BossEnemyState::StartState();
    // Written into the boss data, so a life count set there earlier is replaced on entry.
    if (BossController) BossController->BossData.Lives = STARTING_LIVES;
}

void VortaWarloxIdleBossState::Update() {
    if (!IsRunning()) return;
    IdleTime -= platform::Time::deltaTime();
    if (IdleTime <= 0.f) ChangeState(int(BossStateEnum::GoUp), true);
}

}  // namespace Vorta
