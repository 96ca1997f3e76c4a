#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class EnemyController;
class EnemyState;

// Makes an enemy's states by id: clones the first template carrying the id under the state
// parent.
class EnemyStatesFactory : public platform::Behaviour {
    PLATFORM_TYPE(EnemyStatesFactory, platform::Behaviour)

  public:
    static constexpr std::string_view DEFAULT_PARENT_NAME = "EnemyState";

    std::vector<platform::Ref<EnemyState>> EnemyStatesList;
    platform::Ref<platform::GameObject> StateParent;

    void Awake() override { CheckStateParent(); }

    // The active clone, or none (with a log line naming enemy and id) when no template carries
    // the id.
    EnemyState* Create(int stateId, EnemyController* enemyController);

  private:
    void CheckStateParent();
};

}  // namespace PlexaRunnerEngine
