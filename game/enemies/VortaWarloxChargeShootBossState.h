#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The sorcerer prepares its shots and, after its recharge time, shoots them: in its air form it
// flies along with the hero and prepares a volley at the air points; on the ground one shot,
// and with fewer than 2 lives it gives up its ground shots and rests instead of shooting.
class VortaWarloxChargeShootBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaWarloxChargeShootBossState, BossEnemyState)

  public:
    static constexpr int LAST_GROUND_SHOOT_LIVES = 2;

    // The hero's current speed, read every frame.
    float Speed = 0.f;
    float RechargeTime = 0.f;
    // Whether it flies along with the hero and uses the air points.
    bool MustMove = true;

    void OnHitTrigger(PlexaRunnerEngine::TriggerModuleObject* /*trigger*/) override {}
    void StartState() override;
    void Update() override;

  private:
    void Recharged();
};

}  // namespace Vorta
