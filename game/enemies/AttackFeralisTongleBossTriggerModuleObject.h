#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"

namespace Vorta {

// Tells the scientist, when the hero passes, that its tongue goes out to the front or to the
// back; the scientist's attack state does the tongue's work, so this changes nothing more.
// Without a boss object or a scientist on it, nothing happens.
class AttackFeralisTongleBossTriggerModuleObject : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(AttackFeralisTongleBossTriggerModuleObject,
                  PlexaRunnerEngine::TriggerModuleObject)

  public:
    bool AttackFront = false;

    void LaunchTrigger() override;
    virtual void MakeTongleAttack();
};

}  // namespace Vorta
