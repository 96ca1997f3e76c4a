/*
 * Counts the distinct obstacles and enemies the hero passes over in one jump. StartCheckJump
 * empties both lists and arms the watch; each physics step then looks straight down once per layer
 * and adds what is new. The step that finds the floor touched disarms the watch and raises both
 * totals.
 */
#include "game/hero/VortaPlayerJumpController.h"

#include <algorithm>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/hero/PlayerControllerData.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

PLATFORM_REGISTER(Vorta::VortaPlayerJumpController, "Vorta.VortaPlayerJumpController") {}

namespace Vorta {

platform::Event<int> VortaPlayerJumpController::OnJumpObstacles;
platform::Event<int> VortaPlayerJumpController::OnJumpEnemies;

void VortaPlayerJumpController::StartCheckJump(PlexaRunnerEngine::GameCharacter* gameCharacter,
                                               PlexaRunnerEngine::PlayerControllerData* data) {
    gameCharacter_ = gameCharacter;
    data_ = data;
    JumpObstacles.clear();
    JumpEnemies.clear();
    CheckingJump = true;
}

void VortaPlayerJumpController::NoteBelow(const char* layerName,
                                          std::vector<platform::Ref<platform::GameObject>>& seen) {
    const auto hits =
        platform::Physics::RaycastAll(transform()->position(), platform::Vector3(0, -1, 0),
                                      RAY_LENGTH, platform::LayerMask::GetMask(layerName));
    if (hits.empty() || !hits.front().collider) return;
    platform::GameObject* object = hits.front().collider->gameObject();
    // An object stays under the hero for several steps, so it is compared by pointer: three steps
    // over one box add 1, not 3.
    if (std::none_of(seen.begin(), seen.end(),
                     [object](const auto& kept) { return kept.Get() == object; }))
        seen.emplace_back(object);
}

void VortaPlayerJumpController::FixedUpdate() {
    if (!CheckingJump || !data_) return;
    const auto* config = gameCharacter_ ? gameCharacter_->Config.Get() : nullptr;
    // Flying only suspends the watch: CheckingJump stays set and nothing is reported while CanFly
    // holds.
    if (config && config->JumpConfig.CanFly) return;
    NoteBelow("Obstacle", JumpObstacles);
    NoteBelow("Enemy", JumpEnemies);
    // Both layers are looked at before this test, so an object below in the landing step still
    // counts.
    if (!data_->TouchingFloor) return;
    CheckingJump = false;
    if (OnJumpObstacles.HasListeners()) OnJumpObstacles.Raise(int(JumpObstacles.size()));
    if (OnJumpEnemies.HasListeners()) OnJumpEnemies.Raise(int(JumpEnemies.size()));
}

}  // namespace Vorta
