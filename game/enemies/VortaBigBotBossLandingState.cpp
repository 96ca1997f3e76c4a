/*
 * Lowers the robot to the ground and holds it there. StartActions takes the speed from BossData,
 * replacing the template's LandingSpeed, and Update sinks the robot frame by frame until OnGround
 * ends the movement.
 */
#include "game/enemies/VortaBigBotBossLandingState.h"

#include "game/enemies/VortaBigBotBossController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaBigBotBossLandingState, "Vorta.VortaBigBotBossLandingState") {
    using Vorta::VortaBigBotBossLandingState;
    type.Field("LandingSpeed", &VortaBigBotBossLandingState::LandingSpeed);
    type.Field("OnGround", &VortaBigBotBossLandingState::OnGround);
}

namespace Vorta {

void VortaBigBotBossLandingState::OnHitTrigger(PlexaRunnerEngine::TriggerModuleObject*) {
    ChangeState(TransitionOnFinish, true);
}

void VortaBigBotBossLandingState::StartActions() {
    BossEnemyState::StartActions();
    auto* robot = VortaBigBotBossController::Owning(*this);
    if (!robot) return;
    if (robot->DoorCollider) robot->DoorCollider->SetEnabled(true);
    if (robot->Fire) robot->Fire->SetActive(false);
    LandingSpeed = robot->BossData.LandingVelocity;
}

void VortaBigBotBossLandingState::Update() {
    platform::Transform* robot = BossTransform();
    if (!IsRunning() || !robot || OnGround) return;
    platform::Vector3 at = robot->position();
    // A step may end below 0, and the next frame corrects it: from 0.1, at speed 10 with a 0.02 s
    // frame, the robot goes to -0.1 and then to exactly 0.
    if (at.y > 0.f) {
        at.y -= LandingSpeed * platform::Time::deltaTime();
        robot->SetPosition(at);
        return;
    }
    at.y = 0.f;
    robot->SetPosition(at);
    OnGround = true;
}

}  // namespace Vorta
