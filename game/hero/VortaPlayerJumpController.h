#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace PlexaRunnerEngine {
class GameCharacter;
struct PlayerControllerData;
}  // namespace PlexaRunnerEngine

namespace Vorta {

// Watches a jump from its start until the hero is on the floor again and reports how many
// obstacles and enemies he passed over.
class VortaPlayerJumpController : public platform::Behaviour {
    PLATFORM_TYPE(VortaPlayerJumpController, platform::Behaviour)

  public:
    static constexpr float RAY_LENGTH = 20.f;

    static platform::Event<int> OnJumpObstacles;
    static platform::Event<int> OnJumpEnemies;

    bool CheckingJump = false;
    std::vector<platform::Ref<platform::GameObject>> JumpObstacles;
    std::vector<platform::Ref<platform::GameObject>> JumpEnemies;

    // Starts watching afresh, also while a watch is on.
    virtual void StartCheckJump(PlexaRunnerEngine::GameCharacter* gameCharacter,
                                PlexaRunnerEngine::PlayerControllerData* data);
    void FixedUpdate() override;

  private:
    // Notes the first object straight below on that layer, once.
    void NoteBelow(const char* layerName, std::vector<platform::Ref<platform::GameObject>>& seen);

    platform::Ref<PlexaRunnerEngine::GameCharacter> gameCharacter_;
    // The hero controller's, which outlives this component on the same hero.
    PlexaRunnerEngine::PlayerControllerData* data_ = nullptr;
};

}  // namespace Vorta
