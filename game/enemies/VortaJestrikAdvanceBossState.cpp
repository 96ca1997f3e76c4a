/*
 * Steers the boss by its distance ahead of the hero along z. StartState picks the normal speed
 * from the hero's configuration and passes the animation triggers to a buddy, if there is one.
 * Update measures the gap anew each frame and either stands, runs at that speed or uses
 * GoBackSpeed.
 */
#include "game/enemies/VortaJestrikAdvanceBossState.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "game/enemies/VortaJestrikPasiveBossController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaJestrikAdvanceBossState, "Vorta.VortaJestrikAdvanceBossState") {
    using Vorta::VortaJestrikAdvanceBossState;
    type.Field("Speed", &VortaJestrikAdvanceBossState::Speed);
    type.Field("MaxDistanceToAdvance", &VortaJestrikAdvanceBossState::MaxDistanceToAdvance);
    type.Field("MinDistanceToAdvance", &VortaJestrikAdvanceBossState::MinDistanceToAdvance);
}

namespace Vorta {

void VortaJestrikAdvanceBossState::StartState() {
    // A repeated call while the state is started leaves the speed alone and does not fire the
    // buddy's trigger again.
    if (IsStarted) return;
    BossEnemyState::StartState();
    const PlexaRunnerEngine::PlayerController* hero = Hero();
    const PlexaRunnerEngine::GameCharacter* character =
        hero ? hero->CurrentCharacter.Get() : nullptr;
    // The hero's own configuration stands in for a character without one.
    const PlexaRunnerEngine::ControllerConfig* config = character && character->Config
                                                            ? character->Config.Get()
                                                        : hero ? hero->Config.Get()
                                                               : nullptr;
    // With neither configuration present, Speed keeps the value it already had.
    if (config) Speed = config->MoveConfig.RunSpeed;
    VortaJestrikPasiveBossController::MirrorToBuddy(BossController.Get(), AnimationTriggers);
}

void VortaJestrikAdvanceBossState::Update() {
    const PlexaRunnerEngine::PlayerController* hero = Hero();
    platform::Transform* boss = BossTransform();
    if (!IsRunning() || !hero || !boss) return;
    const float gap = boss->position().z - hero->transform()->position().z;
    if (gap >= MaxDistanceToAdvance) return;
    // With the default limits, a gap of 39 or 40 uses GoBackSpeed, 41 uses Speed, and 42 has
    // already returned above.
    const float speed = gap <= MinDistanceToAdvance ? BossController->BossData.GoBackSpeed : Speed;
    MoveBossForward(speed * platform::Time::deltaTime());
}

}  // namespace Vorta
