#pragma once

#include <string>

#include "game/enemies/VortaBossEnemyController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// The clown: greets, runs ahead of the hero, throws a shot chosen by its lives left, changes lane
// and stops where the boss-side triggers say, and runs off once beaten. Missing sounds, effects
// or shot templates are skipped; a path that loads nothing throws nothing.
class VortaJestrikBossController : public VortaBossEnemyController {
    PLATFORM_TYPE(VortaJestrikBossController, VortaBossEnemyController)

  public:
    platform::Ref<platform::Transform> GroundShootSource;
    // Thrown with 3 lives or more, and with none.
    std::string ProjectileStage1Path;
    std::string ProjectileStage2Path;
    std::string ProjectileStage3Path;
    platform::Ref<platform::ParticleSystem> SmokeDeadly;
    platform::Ref<platform::ParticleSystem> SmokeDead;
    platform::Ref<platform::ParticleSystem> SmokeStop;
    // The body the hero strikes: off while hurt, on while stopped.
    platform::Ref<platform::BoxCollider> JestrikCollider;
    platform::Ref<platform::AudioClip> HelloSFX;
    float ScoreForHitJestrik = 500.f;

    void Init() override;
    // Shoot, stop, die and lane-change triggers, in that order of precedence; the running state
    // is not told.
    void CollisionTriggerBehaviour(
        int collisionReceiverType,
        PlexaRunnerEngine::CollisionReceiver* collisionReceiver) override;
    virtual void SetNumberOfGroundShoots(int amount);
    virtual void InstantiateProjectiles();
    virtual void ShootProjectiles(std::string path, bool isBuddyShoot);
    virtual void AddScoreForHit();
    virtual void EnableStopParticles(bool enable);
    // Switches the struck body on or off; nothing without one.
    void EnableBody(bool enable);
};

}  // namespace Vorta
