#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class PlayerController;
class PlayerState;

// Makes hero states by id: picks one of the templates that carry the id and clones it under
// the state parent.
class PlayerStatesFactory : public platform::Behaviour {
    PLATFORM_TYPE(PlayerStatesFactory, platform::Behaviour)

  public:
    static constexpr std::string_view DEFAULT_PARENT_NAME = "PlayerStates";

    std::vector<platform::Ref<PlayerState>> PlayerStateList;
    platform::Ref<platform::GameObject> StateParent;

    void Awake() override { CheckStateParent(); }

    // Whether any template carries the id.
    bool HasState(int stateId) const;
    // None, with a warning naming the id, when no template carries it.
    virtual PlayerState* CreateState(int stateId, PlayerController* controller);
    virtual PlayerState* GetPlayerState(int stateId, PlayerController* controller);
    virtual PlayerState* SelectCorrectState(const std::vector<PlayerState*>& candidates,
                                            PlayerController* controller);
    virtual PlayerState* InstantiatePlayerState(PlayerState* stateTemplate,
                                                PlayerController* controller);
    virtual void CheckStateParent();
    virtual void CleanStates();
};

}  // namespace PlexaRunnerEngine
