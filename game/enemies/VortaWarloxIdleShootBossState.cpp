/*
 * Holds a flying boss in front of the hero along z. Each frame it takes the hero's present speed
 * and the gap between the two, and moves the boss at that speed only while the gap is too small.
 * The step matches the hero's own speed, so it keeps a short gap from shrinking rather than
 * widening it.
 */
#include "game/enemies/VortaWarloxIdleShootBossState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/VortaWarloxBossController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaWarloxIdleShootBossState, "Vorta.VortaWarloxIdleShootBossState") {
    using Vorta::VortaWarloxIdleShootBossState;
    type.Field("Speed", &VortaWarloxIdleShootBossState::Speed);
    type.Field("MustMove", &VortaWarloxIdleShootBossState::MustMove);
    type.Field("MaxDistanceToAdvance", &VortaWarloxIdleShootBossState::MaxDistanceToAdvance);
}

namespace Vorta {

void VortaWarloxIdleShootBossState::StartState() {
    BossEnemyState::StartState();
    Speed = VortaWarloxBossController::HeroSpeed();
}

void VortaWarloxIdleShootBossState::Update() {
    platform::Transform* boss = BossTransform();
    PlexaRunnerEngine::PlayerController* hero = Hero();
    if (!IsRunning() || !boss || !hero) return;
    Speed = VortaWarloxBossController::HeroSpeed();
    const float ahead = boss->position().z - hero->transform()->position().z;
    // With a limit of 10, a gap of 8 moves the boss this frame, while a gap of 10 or more leaves
    // it where it is.
    if (MustMove && ahead < MaxDistanceToAdvance)
        MoveBossForward(Speed * platform::Time::deltaTime());
}

}  // namespace Vorta
