#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"

namespace Vorta {

// Takes the hero underground: he dives, and a second later comes out at the point tagged
// "EndUnderground" behind a short fade.
class MovePlayerToPositionTriggerModuleObject : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(MovePlayerToPositionTriggerModuleObject, PlexaRunnerEngine::TriggerModuleObject)

  public:
    static constexpr const char* SPECIAL_OUT_TRIGGER = "SpecialOut";
    static constexpr const char* END_UNDERGROUND_TAG = "EndUnderground";

    void LaunchTrigger() override;
    void Respawn();
    virtual void DisableFade();
};

}  // namespace Vorta
