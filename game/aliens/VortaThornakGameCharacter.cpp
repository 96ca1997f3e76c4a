/*
 * Shows and hides the alien's tentacles and runs its tentacle attack in two steps.
 * AttackWithTentacles checks the target's layer, puts the hero into the attack state and plays the
 * particles at once, then starts the HurtAfter routine, which waits and deals the damage. Missing
 * references are skipped one by one.
 */
#include "game/aliens/VortaThornakGameCharacter.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "game/enemies/VortaEnemyWarloxColliderController.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/LayerMask.h"

PLATFORM_REGISTER(Vorta::VortaThornakGameCharacter, "Vorta.VortaThornakGameCharacter") {
    using Vorta::VortaThornakGameCharacter;
    type.Field("TentaclesContainer", &VortaThornakGameCharacter::TentaclesContainer);
    type.Field("AttackParticle", &VortaThornakGameCharacter::AttackParticle);
    type.Field("TentacleSFX", &VortaThornakGameCharacter::TentacleSFX);
}

namespace Vorta {

void VortaThornakGameCharacter::PlaySkillSFX() {
    if (TentaclesContainer) TentaclesContainer->SetActive(true);
    VortaGameCharacter::PlaySkillSFX();
}

// Unlike PlaySkillSFX, plays TentacleSFX rather than the base class's skill sound; the tentacles
// come out even when the clip or the sound manager is missing.
void VortaThornakGameCharacter::ShowTentacles() {
    if (TentaclesContainer) TentaclesContainer->SetActive(true);
    if (!TentacleSFX) return;
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    if (auto* sounds = game ? game->SoundManager() : nullptr) sounds->PlaySound(TentacleSFX.Get());
}

void VortaThornakGameCharacter::HideTentacles() {
    if (TentaclesContainer) TentaclesContainer->SetActive(false);
}

void VortaThornakGameCharacter::AttackWithTentacles(PlexaRunnerEngine::ModuleObject* enemy,
                                                    float delayToDestroy) {
    if (!enemy || enemy->gameObject()->layer() != platform::LayerMask::NameToLayer(ENEMY_LAYER))
        return;
    if (auto* hero = VortaPlayerController::Playing())
        hero->ChangeState(VortaPlayerStateEnum::FrontHitAttack);
    if (AttackParticle) AttackParticle->Play();
    StartRoutine(HurtAfter(enemy, delayToDestroy));
}

platform::Routine VortaThornakGameCharacter::HurtAfter(
    platform::Ref<PlexaRunnerEngine::ModuleObject> enemy, float delay) {
    // The enemy can go away during the wait. Its Ref then gives null, both casts fail and nobody
    // is hurt.
    co_await platform::WaitForSeconds{double(delay)};
    // The boss's body is tried first and gets no damage figure; other destructible objects take
    // TENTACLES_ATTACK, which is 2.
    if (auto* body = dynamic_cast<VortaEnemyWarloxColliderController*>(enemy.Get()))
        body->HurtBoss();
    else if (auto* target = dynamic_cast<PlexaRunnerEngine::DestructibleObject*>(enemy.Get()))
        target->GetHurt(TENTACLES_ATTACK, false);
}

}  // namespace Vorta
