#pragma once

#include "game/hero/VortaPlayerState.h"
#include "platform/core/Ref.h"

namespace Vorta {

class Vanhaul;

// The hero stands still at the camper while the main menu is shown.
class VortaIdlePlayerState : public VortaPlayerState {
    PLATFORM_TYPE(VortaIdlePlayerState, VortaPlayerState)

  public:
    platform::Ref<Vorta::Vanhaul> Vanhaul;

    void OnJump() override {}
    void OnRoll() override {}
    void OnTap() override {}
    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection /*direction*/) override {}
    void StartActions() override;

  private:
    void HideDeviceBeforeFirstLevel();
};

}  // namespace Vorta
