#pragma once

#include "game/aliens/VortaGameCharacter.h"
#include "game/aliens/VortaRollosaurRollSpeedController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vorta {

// The rolling alien: it trails smoke while it rolls along and leaps over its gates.
class VortaRollosaurGameCharacter : public VortaGameCharacter {
    PLATFORM_TYPE(VortaRollosaurGameCharacter, VortaGameCharacter)

  public:
    platform::Ref<platform::GameObject> SmokeParticle;
    platform::Ref<VortaRollosaurRollSpeedController> SpeedController;

    void Init() override;
    void CollisionWithGate(GateModuleObject* gate) override;
    // The smoke shows exactly while running.
    void PlaySFXForState(int state) override;
};

}  // namespace Vorta
