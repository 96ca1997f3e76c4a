#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"
#include "platform/core/Ref.h"

namespace Vorta {

class BossEnemyState;
class VortaBigBotBossController;

// The big robot's door: the hero running through it shuts the door, hides the outer body a
// moment later and shows the interior. A robot left with 1 life or fewer stops reacting: its
// running state goes on, but a blank state takes the triggers and checks. Without a robot in
// the scene nothing happens.
class BossInteriorControllerTrigger : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(BossInteriorControllerTrigger, PlexaRunnerEngine::TriggerModuleObject)

  public:
    static constexpr int LAST_LIVES = 1;

    // The robot found at launch.
    platform::Ref<VortaBigBotBossController> boss;
    float timeToDisappearMesh = 0.1f;

    void LaunchTrigger() override;
    void DisableMesh();

  private:
    static BossEnemyState* BlankState(VortaBigBotBossController& robot);
};

}  // namespace Vorta
