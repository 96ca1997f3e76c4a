#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"

namespace Vorta {

// Switches the hero's gestures off or back on. The hero's touch switches them on every level;
// passing through it as a trigger only on the first two levels, which script their start.
class BlockInputTriggerModuleObject : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(BlockInputTriggerModuleObject, PlexaRunnerEngine::TriggerModuleObject)

  public:
    bool InputsEnabled = false;
    // Restored gestures also come back after a pause.
    bool ReturnInput = false;

    void LaunchTrigger() override;
    using TriggerModuleObject::Collide;
    void Collide(const platform::ControllerColliderHit& hit) override;
    virtual void CheckListenEvents();
};

}  // namespace Vorta
