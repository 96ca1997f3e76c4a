#pragma once

#include <string>
#include <vector>

#include "game/enemies/VortaBossEnemyController.h"
#include "game/enemies/VortaEnemyProjectile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/MathTypes.h"
#include "platform/physics/BoxCollider.h"

namespace Vorta {

class BossEnemyState;

// The sorcerer: flies ahead of the hero dropping volleys from its air points where the track
// says, lands where it says, fires its ground shots and offers its body until struck; each hit
// scores, takes a life and sends it back up. A volley holds at most one shot per air point, a
// prepared shot destroyed before its launch is skipped, and missing points, shot templates,
// body or aura leave their step undone.
class VortaWarloxBossController : public VortaBossEnemyController {
    PLATFORM_TYPE(VortaWarloxBossController, VortaBossEnemyController)

  public:
    static constexpr const char* ADV5_LEVEL_ID = "LVL_0105";

    std::vector<platform::Ref<platform::Transform>> AirShootSource;
    platform::Ref<platform::Transform> GroundShootSource;
    std::string ProjectilePath;
    // The shot on level ADV5_LEVEL_ID.
    std::string ProjectilePathADV5;
    // The body the hero strikes.
    platform::Ref<platform::BoxCollider> WarloxCollider;
    // Shown while the boss is struck.
    platform::Ref<platform::GameObject> WarloxAura;
    float ScoreForHitWarlox = 500.f;
    // Prepared by the last charge, launched by the next shoot.
    std::vector<platform::Ref<VortaEnemyProjectile>> ProjectileToShoot;
    platform::Ref<VortaEnemyProjectile> ProjectileRef;
    // Added to each air point: on ADV5_LEVEL_ID the bombs start above them.
    platform::Vector3 BombOffset{0.f, 0.f, 0.f};

    // Whether the level being played is ADV5_LEVEL_ID; false without a game manager.
    static bool IsADV5Level();
    // How fast the hero runs now: his mover's forward speed, else the speed his states hand on
    // to each other; 0 without a hero.
    static float HeroSpeed();
    // The sorcerer that owns `state`; none for another boss or none.
    static VortaWarloxBossController* Owning(const BossEnemyState& state);

    // Starts Idle and loads the shot of this level.
    void Init() override;
    // Start-shoot, stop and die volumes pick the state; the running state is not told.
    void CollisionTriggerBehaviour(
        int collisionReceiverType,
        PlexaRunnerEngine::CollisionReceiver* collisionReceiver) override;
    // Clears the ground shots whatever `amount` says: once cleared they never come back.
    virtual void SetNumberOfGroundShoots(int amount);
    // Prepares shots without launching them: on the ground one at the ground point, in the air
    // one at each of `numberOfShoot` distinct air points (no more than there are points).
    virtual void InstantiateProjectiles(bool IsOnAir, int numberOfShoot);
    // Launches the prepared shots still there, in order, and forgets them all.
    virtual void ShootProjectiles();
    virtual void AddScoreForHit();

  private:
    void Prepare(const platform::Vector3& at);
};

}  // namespace Vorta
