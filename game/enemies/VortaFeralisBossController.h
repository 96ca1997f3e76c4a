#pragma once

#include <string>
#include <vector>

#include "game/enemies/VortaBossEnemyController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// The scientist: runs ahead of the hero, fires single shots when the track says so and, told to
// stop, sends its tongue back for the barrel in the hero's lane, which hurts it. Its own
// per-frame step sends it to Die when the key M goes down. A missing shot template, shoot point
// or effect is skipped.
class VortaFeralisBossController : public VortaBossEnemyController {
    PLATFORM_TYPE(VortaFeralisBossController, VortaBossEnemyController)

  public:
    // One is drawn at random for each shot.
    std::vector<platform::Ref<platform::Transform>> ShootSources;
    // Its height is the lowest a shot sinks to.
    platform::Ref<platform::Transform> GroundLimitShoot;
    platform::Ref<platform::Animator> FeralisAnimator;
    // Resource path of the shot's template.
    std::string ProjectilePath;
    platform::Ref<platform::ParticleSystem> DustParticle;
    platform::Ref<platform::ParticleSystem> ExplosionParticle;
    // The tongue, shown while it is out.
    platform::Ref<platform::GameObject> TongleGameObject;
    // The tongue's tip, moved by the attack.
    platform::Ref<platform::Transform> TongleTargetTransform;
    // The barrel the returning tongue carries.
    platform::Ref<platform::GameObject> TongleBarrel;
    platform::Ref<platform::AudioClip> FeralisHelloSFX;
    // The running loop, on while advancing.
    platform::Ref<platform::AudioSource> AdvanceLoop;

    void Init() override;
    // Start-shoot, stop, jump and die volumes pick the state; the running state is not told.
    void CollisionTriggerBehaviour(
        int collisionReceiverType,
        PlexaRunnerEngine::CollisionReceiver* collisionReceiver) override;
    void Update() override;
    // One shot, a second from now.
    virtual void InstantiateProjectiles();
    // Hooks of the tongue trigger; the attack state does the work.
    virtual void TongleAttack() {}
    virtual void TongleAttackBack() {}
    virtual void StartProjectileShoot();
};

}  // namespace Vorta
