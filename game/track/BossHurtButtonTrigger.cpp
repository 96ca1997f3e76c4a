/*
 * On launch it finds the boss in the scene, passes it the damage together with this button, then
 * plays the button's own reaction: animation, delayed swap to the spent crystal, sound.
 * EnableCristal is reached by name through Invoke, so its registration must keep that name.
 */
#include "game/track/BossHurtButtonTrigger.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BossHurtButtonTrigger, "Vorta.BossHurtButtonTrigger") {
    using Vorta::BossHurtButtonTrigger;
    type.Field("Index", &BossHurtButtonTrigger::Index);
    type.Field("Damage", &BossHurtButtonTrigger::Damage);
    type.Field("CristalAnimator", &BossHurtButtonTrigger::CristalAnimator);
    type.Field("CristalDisable", &BossHurtButtonTrigger::CristalDisable);
    type.Field("SFX", &BossHurtButtonTrigger::SFX);
    type.Method("EnableCristal", &BossHurtButtonTrigger::EnableCristal);
    type.Method("RestoreCollider", &BossHurtButtonTrigger::RestoreCollider);
}

namespace Vorta {

void BossHurtButtonTrigger::LaunchTrigger() {
    VortaBossEnemyController* boss = VortaBossEnemyController::FindInScene();
    if (!boss || !boss->CanGetHurt) return;
    boss->GetHurt(Damage, this);
    if (CristalAnimator) CristalAnimator->SetTrigger(RAISE_TRIGGER);
    // Without a spent crystal no swap is scheduled, and the button's object stays active.
    if (CristalDisable) Invoke("EnableCristal", DISABLE_DELAY);
    PlexaRunnerEngine::GameManager* game =
        SFX ? PlexaRunnerEngine::GameManager::Instance() : nullptr;
    if (auto* sounds = game ? game->SoundManager() : nullptr) sounds->PlaySound(SFX.Get());
}

void BossHurtButtonTrigger::EnableCristal() {
    if (CristalAnimator) CristalAnimator->gameObject()->SetActive(false);
    if (CristalDisable) CristalDisable->SetActive(true);
    // Deactivates the object this component sits on; RestoreCollider enables the collider but does
    // not activate the object again.
    gameObject()->SetActive(false);
}

void BossHurtButtonTrigger::RestoreCollider() {
    // Looked up on the first call and kept, so later calls skip the search.
    if (!collider_) collider_ = GetComponentInChildren<platform::Collider>(true);
    if (collider_) collider_->SetEnabled(true);
}

}  // namespace Vorta
