/*
 * Adds a burst effect and a push rule to the way a shooting enemy takes damage. A shot that hits
 * it is turned into a GetHurt call, so it follows the same rule as other damage, and the shooting
 * event is raised afterwards.
 */
#include "game/enemies/VortaShootingCowEnemyController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaShootingCowEnemyController, "Vorta.VortaShootingCowEnemyController") {
    type.Field("FirstTouchDestructionParticle",
               &Vorta::VortaShootingCowEnemyController::FirstTouchDestructionParticle);
}

namespace Vorta {

void VortaShootingCowEnemyController::GetHurt(int attack, bool applyPushIfPossible) {
    // Health is read before the damage: at 1 the push is cancelled and no effect plays, at 2 or
    // more the effect plays and the caller's push choice stands. Without a config the effect plays
    // too.
    if (EnemyConfig && EnemyConfig->Health < 2)
        applyPushIfPossible = false;
    else
        PlayParticle(FirstTouchDestructionParticle.Get());
    VortaShootingEnemyController::GetHurt(attack, applyPushIfPossible);
}

void VortaShootingCowEnemyController::ShootCollided() {
    GetHurt(2, true);
    RaiseOnEnemyShooting();
}

void VortaShootingCowEnemyController::PlayParticle(platform::ParticleSystem* particle) {
    PlayAtAttackPoint(particle);
}

}  // namespace Vorta
