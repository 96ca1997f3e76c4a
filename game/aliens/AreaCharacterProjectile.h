#pragma once

#include <vector>

#include "game/aliens/CharacterProjectile.h"

namespace PlexaRunnerEngine {
class EnemyController;
}  // namespace PlexaRunnerEngine

namespace Vorta {

// A projectile that blasts every enemy around it: any contact hits the enemies in range and
// breaks a box it touched, then it ends with a second blast; on arrival it blasts once.
// Without the hero's detector there is nobody around, and only a touched box breaks.
class AreaCharacterProjectile : public CharacterProjectile {
    PLATFORM_TYPE(AreaCharacterProjectile, CharacterProjectile)

  public:
    static constexpr const char* ENEMY_LAYER = "Enemy";

    // Half the side of the blast's box.
    float AreaRadius = 10.f;

    void CollisionActions(const platform::Collision& collision) override;
    void DestroySelf() override;
    std::vector<PlexaRunnerEngine::EnemyController*> GetEnemiesInArea() const;

  protected:
    // Each enemy in range takes one projectile hit.
    void Blast() const;
    // A destructible box on the touched object breaks.
    static void BreakBox(platform::GameObject* touched);
    platform::Vector3 AreaExtents() const { return platform::Vector3(2.f * AreaRadius); }
};

}  // namespace Vorta
