/*
 * Slides the boss sideways by one lane and then asks for GroundIdle. StartState fixes the target x
 * and the sign of the speed from Direction, and Update moves and tests against that target.
 * Direction must be set before the start and kept until arrival, because both steps read it.
 */
#include "game/enemies/VortaWarloxChangeLaneBossState.h"

#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaWarloxChangeLaneBossState, "Vorta.VortaWarloxChangeLaneBossState") {
    using Vorta::VortaWarloxChangeLaneBossState;
    type.Field("Direction", &VortaWarloxChangeLaneBossState::Direction);
    type.Field("Destination", &VortaWarloxChangeLaneBossState::Destination);
    type.Field("Speed", &VortaWarloxChangeLaneBossState::Speed);
}

namespace Vorta {

void VortaWarloxChangeLaneBossState::StartState() {
    BossEnemyState::StartState();
    if (!BossController) return;
    Speed = BossController->BossData.ChangeLaneSpeed;
    const float x = BossTransform()->position().x;
    // From x = 0 with a lane-change speed of 6, left gives speed -6 and target -3, right gives 6
    // and 3. A value other than Left counts as right.
    if (Direction == BossChangeLaneDirecction::Left) {
        Speed = -Speed;
        Destination = x - LANE_WIDTH;
    } else {
        Destination = x + LANE_WIDTH;
    }
}

void VortaWarloxChangeLaneBossState::Update() {
    platform::Transform* boss = BossTransform();
    if (!IsRunning() || !boss) return;
    platform::Vector3 at = boss->position();
    at.x += Speed * platform::Time::deltaTime();
    boss->SetPosition(at);
    // The comparison follows the direction of travel, as a frame's step seldom lands exactly on
    // the target: going left from -2.95 by 0.12 ends at -3.07, which counts as arrived.
    const bool arrived =
        Direction == BossChangeLaneDirecction::Left ? at.x <= Destination : at.x >= Destination;
    if (arrived) ChangeState(int(BossStateEnum::GroundIdle), true);
}

}  // namespace Vorta
