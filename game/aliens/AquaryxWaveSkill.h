#pragma once

#include "game/aliens/ShootCharacterSkill.h"

namespace Vorta {

// The water alien's waves: each shot is three, in the hero's lane and one track width to each
// side (beyond the track from an outer lane), all towards the one target or each straight
// ahead. The track width is the current game mode's, else the hero's own.
class AquaryxWaveSkill : public ShootCharacterSkill {
    PLATFORM_TYPE(AquaryxWaveSkill, ShootCharacterSkill)

  public:
    void ShootProjectile(platform::Vector3 shotPosition, platform::Vector3 destination) override;
};

}  // namespace Vorta
