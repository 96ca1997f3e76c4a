#pragma once

#include "game/aliens/RageCharacterSkill.h"
#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {
class EnemyController;
}  // namespace PlexaRunnerEngine

namespace Vorta {

class VortaEnemyDetector;

// The speed alien's rage, without particles, plus an autopilot: every few seconds of use the
// hero is steered at the nearest enemy ahead by simulated swipes.
class DashrexRageCharacterSkill : public RageCharacterSkill {
    PLATFORM_TYPE(DashrexRageCharacterSkill, RageCharacterSkill)

  public:
    static constexpr const char* ENEMY_LAYER = "Enemy";
    // The sorcerer boss's body: the hero only rolls under it.
    static constexpr const char* SORCERER_BODY_ID = "Boss_Warlox";

    platform::Vector3 HitRangeRectExtents{0.f};
    // From the hero.
    platform::Vector3 HitRangeRectCenter{0.f};
    // How far from the enemy's x the hero still counts as in line with it.
    float XDetectionOffset = 0.3f;
    float MinTimeBetweenChecks = 2.f;
    platform::Ref<VortaEnemyDetector> EnemyDetector;
    float TimeFromLastCheck = 0.f;

    void Init() override;
    // The first check comes on the next late update.
    void UseAction() override;
    void UpdateAction(float deltaTime) override;
    void ActivateParticles(bool /*activate*/) override {}
    // Steers at the nearest enemy in the box; without one the check repeats every late update.
    virtual void HitActions();
    virtual void HitEnemy(PlexaRunnerEngine::EnemyController* enemy);

  private:
    // The current game mode's lane width; the hero's own without a mode.
    float TrackWidth() const;
};

}  // namespace Vorta
