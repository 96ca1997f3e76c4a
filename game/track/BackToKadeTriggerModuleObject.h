#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"

namespace Vorta {

// Cuts the current alien form short, so the human hero takes the stretch ahead; it may show
// the wrist device again.
class BackToKadeTriggerModuleObject : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(BackToKadeTriggerModuleObject, PlexaRunnerEngine::TriggerModuleObject)

  public:
    // Seconds left to the alien form once the hero passes.
    static constexpr float REMAINING_TRANSFORMATION_TIME = 0.1f;

    bool showShiftcore = false;

    void LaunchTrigger() override;
    void ShowShiftcore();
};

}  // namespace Vorta
