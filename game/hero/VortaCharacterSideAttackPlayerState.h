#pragma once

#include "game/hero/VortaSideAttackPlayerState.h"

namespace Vorta {

// The side attack of a character with attack effects of its own, shown on the attacking side.
class VortaCharacterSideAttackPlayerState : public VortaSideAttackPlayerState {
    PLATFORM_TYPE(VortaCharacterSideAttackPlayerState, VortaSideAttackPlayerState)

  public:
    void StartActions() override;
};

}  // namespace Vorta
