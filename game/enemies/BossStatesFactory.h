#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vorta {

class BossEnemyState;
class VortaBossEnemyController;

// Makes a boss's states by id: clones the first template carrying the id under the state
// parent, which holds only the running state.
class BossStatesFactory : public platform::Behaviour {
    PLATFORM_TYPE(BossStatesFactory, platform::Behaviour)

  public:
    static constexpr std::string_view DEFAULT_PARENT_NAME = "BossState";

    std::vector<platform::Ref<BossEnemyState>> BossStatesList;
    platform::Ref<platform::GameObject> StateParent;

    void Awake() override { CheckStateParent(); }

    // The active clone, or none (with a log line naming boss and id) when no template carries
    // the id.
    BossEnemyState* Create(int stateId, VortaBossEnemyController* bossController);
    // Removes every object under the state parent, at once.
    void CleanStates();

  private:
    void CheckStateParent();
};

}  // namespace Vorta
