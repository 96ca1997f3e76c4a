/*
 * Holds back an enemy's detector actions while the hero attacks close beside it, and restores the
 * detectors when he respawns. CallEnemyAction is the gate: it asks HeroAttacksBeside and hands on
 * to the framework if the answer is no. The respawn event is held from OnEnable to OnDisable.
 */
#include "game/enemies/VortaEnemyDetectors.h"

#include <algorithm>
#include <cmath>

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "game/hero/VortaPlayerController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaEnemyDetectors, "Vorta.VortaEnemyDetectors") {}

namespace Vorta {

namespace {
// Closer than this to the side, the hero's attack is meant for this enemy.
constexpr float kAttackReach = 3.f;
}  // namespace

void VortaEnemyDetectors::OnEnable() {
    EnemyDetectors::OnEnable();
    VortaPlayerController::OnPlayerRespawned.Subscribe(this,
                                                       &VortaEnemyDetectors::HandlePlayerRespawned);
}

void VortaEnemyDetectors::OnDisable() {
    EnemyDetectors::OnDisable();
    VortaPlayerController::OnPlayerRespawned.Unsubscribe(
        this, &VortaEnemyDetectors::HandlePlayerRespawned);
}

void VortaEnemyDetectors::CallEnemyAction(int state) {
    // A held-back action is dropped, not queued; nothing here repeats it once the attack is over.
    if (!HeroAttacksBeside()) EnemyDetectors::CallEnemyAction(state);
}

bool VortaEnemyDetectors::HeroAttacksBeside() {
    using PlexaRunnerEngine::PlayerStateEnum;
    const PlexaRunnerEngine::PlayerController* player = Player.Get();
    // The first active state alone decides. Without a hero or such a state there is no attack, so
    // the action goes through.
    if (!player || player->ActiveStates.empty() || !player->ActiveStates.front()) return false;
    const int heroState = player->ActiveStates.front()->Id;
    const bool attacking = heroState == PlayerStateEnum::LeftAttack ||
                           heroState == PlayerStateEnum::RightAttack ||
                           heroState == PlayerStateEnum::FrontAttack;
    const float aside = std::abs(transform()->position().x - player->transform()->position().x);
    // Measured sideways only, whatever the depth: with the hero at x 4.5, an enemy at x 6 is held
    // back, while one at 7.5, exactly 3 away, still acts.
    return attacking && aside < kAttackReach;
}

void VortaEnemyDetectors::RestoreById(const std::vector<int>& detectorsId) {
    // Entries sharing a listed state are all switched on, the others keep their flag, and ids
    // without an entry have no effect.
    for (PlexaRunnerEngine::EnemyDetectorsData& entry : DetectorsData)
        if (std::find(detectorsId.begin(), detectorsId.end(), entry.State) != detectorsId.end())
            entry.IsActive = true;
}

void VortaEnemyDetectors::HandlePlayerRespawned() {
    RestoreDetectorsData();
}

}  // namespace Vorta
