#pragma once

#include "game/hero/VortaCharacterSideAttackPlayerState.h"

namespace Vorta {

// The merging alien's side move: it flows liquid into the machine beside it and merges instead
// of hurting.
class VortaMechlinSideTransformationPlayerState : public VortaCharacterSideAttackPlayerState {
    PLATFORM_TYPE(VortaMechlinSideTransformationPlayerState, VortaCharacterSideAttackPlayerState)

  public:
    void StartState() override;
    void FinishState() override;
    void AttackAffectedEnemies(PlexaRunnerEngine::CollisionData& data) override;
};

}  // namespace Vorta
