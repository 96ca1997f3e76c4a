/*
 * Lowers the boss from the height at which the state began while carrying it forward along z.
 * Entry copies the drop and the sinking speed out of the boss data and notes the starting height.
 * Each frame then moves the boss and tests its new height against that start.
 */
#include "game/enemies/VortaWarloxLandingBossState.h"

#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaWarloxLandingBossState, "Vorta.VortaWarloxLandingBossState") {
    using Vorta::VortaWarloxLandingBossState;
    type.Field("Height", &VortaWarloxLandingBossState::Height);
    type.Field("Speed", &VortaWarloxLandingBossState::Speed);
    type.Field("ActualHeight", &VortaWarloxLandingBossState::ActualHeight);
    type.Field("OffsetToGoDown", &VortaWarloxLandingBossState::OffsetToGoDown);
}

namespace Vorta {

void VortaWarloxLandingBossState::StartState() {
    BossEnemyState::StartState();
    if (!BossController) return;
    Height = BossController->BossData.GoUpHeight;
    Speed = BossController->BossData.LandingVelocity;
    // Taken once on entry: Update measures the whole drop from here, so refreshing it during the
    // descent would keep the end from being reached.
    ActualHeight = BossTransform()->position().y;
}

void VortaWarloxLandingBossState::Update() {
    platform::Transform* boss = BossTransform();
    if (!IsRunning() || !boss) return;
    const float dt = platform::Time::deltaTime();
    OffsetToGoDown -= dt;
    platform::Vector3 at = boss->position();
    at.z += 2.f * BossController->BossData.AdvanceSpeed * dt;
    if (OffsetToGoDown <= 0.f) at.y -= Speed * dt;
    boss->SetPosition(at);
    // From a start of 6 with a Height of 4, the state ends on the first frame at or below 2. The
    // height is not clamped, so a long frame can leave the boss a little lower.
    if (at.y <= ActualHeight - Height) ChangeState(int(BossStateEnum::GroundIdle), true);
}

}  // namespace Vorta
