/*
 * Moves the boss ahead by a set length and then hands over to IdleShoot. StartState turns that
 * length into an absolute depth, which Update compares with the boss's position after each move.
 */
#include "game/enemies/VortaWarloxAdvanceBossState.h"

#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaWarloxAdvanceBossState, "Vorta.VortaWarloxAdvanceBossState") {
    using Vorta::VortaWarloxAdvanceBossState;
    type.Field("Distance", &VortaWarloxAdvanceBossState::Distance);
    type.Field("Speed", &VortaWarloxAdvanceBossState::Speed);
    type.Field("ActualPosition", &VortaWarloxAdvanceBossState::ActualPosition);
}

namespace Vorta {

void VortaWarloxAdvanceBossState::StartState() {
    BossEnemyState::StartState();
    if (!BossController) return;
    ActualPosition = BossTransform()->position().z;
    // The length becomes a target here: 10 from depth 40 gives 50. A second start on the same
    // object would add the depth again, so it has to start from a fresh length.
    Distance += ActualPosition;
    Speed = BossController->BossData.GoBackSpeed;
}

void VortaWarloxAdvanceBossState::Update() {
    platform::Transform* boss = BossTransform();
    if (!IsRunning() || !boss) return;
    MoveBossForward(Speed * platform::Time::deltaTime());
    // Tested after the move, so the boss may end up to one frame's step beyond the target.
    if (boss->position().z >= Distance) ChangeState(int(BossStateEnum::IdleShoot), true);
}

}  // namespace Vorta
