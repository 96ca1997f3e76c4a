/*
 * Flies the robot towards a spot ahead of the camera until a trigger moves it on. StartActions
 * resets the robot's parts and takes over its speed, Update chases the spot each frame, and
 * OnHitTrigger leads to the next state. The state does not end by itself on reaching the spot.
 * FinishState stops the flying bots effect that StartActions started.
 */
#include "game/enemies/VortaBigBotBossAdvanceState.h"

#include "game/enemies/VortaBigBotBossController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/math/Vectors.h"
#include "platform/render/Camera.h"

PLATFORM_REGISTER(Vorta::VortaBigBotBossAdvanceState, "Vorta.VortaBigBotBossAdvanceState") {
    using Vorta::VortaBigBotBossAdvanceState;
    type.Field("AdvanceSpeed", &VortaBigBotBossAdvanceState::AdvanceSpeed);
    type.Field("DistanceToPlayer", &VortaBigBotBossAdvanceState::DistanceToPlayer);
    type.Field("OffsetToPlayer", &VortaBigBotBossAdvanceState::OffsetToPlayer);
}

namespace Vorta {

void VortaBigBotBossAdvanceState::OnHitTrigger(PlexaRunnerEngine::TriggerModuleObject*) {
    // Which trigger was hit does not matter; each one leads to TransitionOnFinish.
    ChangeState(TransitionOnFinish, true);
}

void VortaBigBotBossAdvanceState::FinishState() {
    auto* robot = VortaBigBotBossController::Owning(*this);
    // The effect is stopped only if the state was not yet finished when the call came in, so this
    // test stands before the base call.
    if (!IsFinished && robot && robot->FlyingBotsFX) robot->FlyingBotsFX->Stop();
    BossEnemyState::FinishState();
}

void VortaBigBotBossAdvanceState::StartActions() {
    BossEnemyState::StartActions();
    auto* robot = VortaBigBotBossController::Owning(*this);
    if (!robot) return;
    // Puts the robot into its closed outer look whatever the state before left behind: door
    // collider off, body shown, interior module hidden.
    if (robot->DoorCollider) robot->DoorCollider->SetEnabled(false);
    if (robot->Mesh) robot->Mesh->SetActive(true);
    if (robot->Interior) robot->Interior->SetActive(true);
    if (robot->InteriorModule) robot->InteriorModule->SetActive(false);
    robot->EnableThrustFX(true);
    // The boss's own data replaces the speed set on the template.
    AdvanceSpeed = robot->BossData.AdvanceSpeed;
    if (robot->FlyingBotsFX) robot->FlyingBotsFX->Play();
}

void VortaBigBotBossAdvanceState::Update() {
    platform::Transform* robot = BossTransform();
    platform::Camera* camera = platform::Camera::main();
    if (!IsRunning() || !robot || !camera) return;
    // Sideways and in height the target is fixed in the world; only z follows the camera. With the
    // camera at z 100, a distance of 20 and an offset z of 5, the target lies at z 125.
    const platform::Vector3 target{
        OffsetToPlayer.x, OffsetToPlayer.y,
        camera->transform()->position().z + DistanceToPlayer + OffsetToPlayer.z};
    // The step is capped at speed times frame time and does not overshoot. The target moves with
    // the camera, so the robot closes in only while its speed exceeds the camera's.
    robot->SetPosition(platform::MoveTowards(robot->position(), target,
                                             AdvanceSpeed * platform::Time::deltaTime()));
}

}  // namespace Vorta
