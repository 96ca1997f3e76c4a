#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

namespace Vorta {

// A crystal button on a boss level's track that hurts the boss by its damage when the hero runs
// through, at most once per boss state; the boss-hit mission records which button struck by its
// index. A used button gives way to its spent crystal 3 s later. Without a boss, or while it
// cannot be hurt, nothing happens; missing crystal parts and sound are skipped.
class BossHurtButtonTrigger : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(BossHurtButtonTrigger, PlexaRunnerEngine::TriggerModuleObject)

  public:
    static constexpr const char* RAISE_TRIGGER = "GoUp";
    static constexpr float DISABLE_DELAY = 3.f;

    int Index = 0;
    // Lives one press takes.
    int Damage = 0;
    platform::Ref<platform::Animator> CristalAnimator;
    // The spent crystal, shown once the button is used.
    platform::Ref<platform::GameObject> CristalDisable;
    platform::Ref<platform::AudioClip> SFX;

    void LaunchTrigger() override;
    void EnableCristal();
    void RestoreCollider();

  private:
    platform::Ref<platform::Collider> collider_;
};

}  // namespace Vorta
