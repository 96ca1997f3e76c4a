/*
 * Raises the boss straight up from the height at which the state began. Entry copies the climb and
 * its speed out of the boss data and notes the starting height. Each frame changes y alone and
 * compares it with that start.
 */
#include "game/enemies/VortaWarloxTurnGoBossState.h"

#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaWarloxTurnGoBossState, "Vorta.VortaWarloxTurnGoBossState") {
    using Vorta::VortaWarloxTurnGoBossState;
    type.Field("Height", &VortaWarloxTurnGoBossState::Height);
    type.Field("Speed", &VortaWarloxTurnGoBossState::Speed);
    type.Field("ActualHeight", &VortaWarloxTurnGoBossState::ActualHeight);
}

namespace Vorta {

void VortaWarloxTurnGoBossState::StartState() {
    BossEnemyState::StartState();
    if (!BossController) return;
    Height = BossController->BossData.GoUpHeight;
    Speed = BossController->BossData.LandingVelocity;
    ActualHeight = BossTransform()->position().y;
}

void VortaWarloxTurnGoBossState::Update() {
    platform::Transform* boss = BossTransform();
    if (!IsRunning() || !boss) return;
    platform::Vector3 at = boss->position();
    at.y += Speed * platform::Time::deltaTime();
    boss->SetPosition(at);
    // From a start of 1 with a Height of 5, the advance begins on the first frame at 6 or above;
    // the overshoot of that last step is kept.
    if (at.y >= ActualHeight + Height) ChangeState(int(BossStateEnum::Advance), true);
}

}  // namespace Vorta
