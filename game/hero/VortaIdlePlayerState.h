#pragma once

#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "platform/core/Ref.h"

namespace Vorta {

class Vanhaul;

// The hero stands still at the camper while the main menu is shown.
class VortaIdlePlayerState : public PlexaRunnerEngine::PlayerState {
    PLATFORM_TYPE(VortaIdlePlayerState, PlexaRunnerEngine::PlayerState)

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
