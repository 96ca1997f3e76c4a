#pragma once

#include "game/hero/VortaCharacterRollAttackPlayerState.h"

namespace Vorta {

// The merging alien's front move: it rolls liquid into the machine ahead, whatever the
// machine's type; anything else meets the roll attack.
class VortaMechlinRollAttackState : public VortaCharacterRollAttackPlayerState {
    PLATFORM_TYPE(VortaMechlinRollAttackState, VortaCharacterRollAttackPlayerState)

  public:
    void StartState() override;
    void FinishState() override;
    void OnHitModuleObject(PlexaRunnerEngine::CollisionData& data) override;
};

}  // namespace Vorta
