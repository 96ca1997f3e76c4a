/*
 * Lifts the robot off once its delay has run out. Two clocks work side by side: Update counts
 * Delay down on running frames and then raises the robot, while a chain of Invoke calls times the
 * dust, shake and thrust. The chain reads the Delay that Update has left, which keeps both
 * together across a pause.
 */
#include "game/enemies/VortaBigBotBossGoupState.h"

#include "PlexaRunnerEngine/hero/CameraShake.h"
#include "game/enemies/VortaBigBotBossController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"

PLATFORM_REGISTER(Vorta::VortaBigBotBossGoupState, "Vorta.VortaBigBotBossGoupState") {
    using Vorta::VortaBigBotBossGoupState;
    type.Field("GoupSpeed", &VortaBigBotBossGoupState::GoupSpeed);
    type.Field("Delay", &VortaBigBotBossGoupState::Delay);
    type.Method("CheckPlayDustParticle", &VortaBigBotBossGoupState::CheckPlayDustParticle);
    type.Method("PlayDustParticle", &VortaBigBotBossGoupState::PlayDustParticle);
}

namespace Vorta {

namespace {

constexpr float kPauseRecheck = 0.1f;

}  // namespace

void VortaBigBotBossGoupState::OnHitTrigger(PlexaRunnerEngine::TriggerModuleObject*) {
    ChangeState(TransitionOnFinish, true);
}

void VortaBigBotBossGoupState::StartActions() {
    BossEnemyState::StartActions();
    auto* robot = VortaBigBotBossController::Owning(*this);
    if (!robot) return;
    if (robot->DoorCollider) robot->DoorCollider->SetEnabled(true);
    // Replaces the GoupSpeed set on the template; Delay keeps its template value.
    GoupSpeed = robot->BossData.LandingVelocity;
    Invoke("CheckPlayDustParticle", Delay);
}

void VortaBigBotBossGoupState::Update() {
    platform::Transform* robot = BossTransform();
    if (!IsRunning() || !robot) return;
    Delay -= platform::Time::deltaTime();
    if (Delay > 0.f) return;
    platform::Vector3 at = robot->position();
    at.y += GoupSpeed * platform::Time::deltaTime();
    robot->SetPosition(at);
    if (at.y >= MAX_HEIGHT) platform::Object::Destroy(robot->gameObject());
}

// With a Delay of 2 and a pause of 0.5 s on the way, the first call comes at 2 s, finds 0.5 left
// and sets the dust for 2.5 s, when the rise begins too.
void VortaBigBotBossGoupState::CheckPlayDustParticle() {
    if (IsPaused)
        Invoke("CheckPlayDustParticle", kPauseRecheck);
    else
        Invoke("PlayDustParticle", Delay > 0.f ? Delay : 0.f);
}

void VortaBigBotBossGoupState::PlayDustParticle() {
    auto* robot = VortaBigBotBossController::Owning(*this);
    if (!robot) return;
    // The shake depends on the dust effect being set; the thrust fire below does not.
    if (robot->DustParticle) {
        robot->DustParticle->Play();
        platform::Camera* camera = platform::Camera::main();
        auto* shake = camera ? camera->GetComponent<PlexaRunnerEngine::CameraShake>() : nullptr;
        if (shake) shake->SetEnabled(true);
    }
    if (robot->Fire) robot->Fire->SetActive(true);
}

}  // namespace Vorta
