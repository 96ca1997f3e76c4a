#include "game/hero/VortaHeroMoves.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;
using PlexaRunnerEngine::EnemyLocation;
using PlexaRunnerEngine::PlayerState;

VortaPlayerController* VortaHeroMoves::GameController(const PlayerState& state) {
    return dynamic_cast<VortaPlayerController*>(state.PlayerController.Get());
}

const PlexaRunnerEngine::ControllerConfig* VortaHeroMoves::ConfigOf(const PlayerState& state) {
    return state.PlayerController ? state.PlayerController->Config.Get() : nullptr;
}

VortaEnemyDetector* VortaHeroMoves::DetectorOf(const PlayerState& state) {
    auto* controller = GameController(state);
    return controller ? controller->GetEnemyDetector() : nullptr;
}

PlexaRunnerEngine::ModuleObject* VortaHeroMoves::NearestEnemy(const VortaEnemyDetector* detector,
                                                              EnemyLocation location) {
    return detector ? detector->GetNearestEnemyAtLocation(location) : nullptr;
}

bool VortaHeroMoves::MarkEnemiesAt(VortaEnemyDetector* detector, EnemyLocation location) {
    if (!NearestEnemy(detector, location)) return false;
    detector->AddObjectsToDestroy(
        detector->EnemiesAtLocation<PlexaRunnerEngine::DestructibleObject>(location, "Enemy"));
    return true;
}

bool VortaHeroMoves::AirSideAttack(PlayerState& state, VortaEnemyDetector* detector,
                                   ChangeLaneDirection direction) {
    const auto* config = ConfigOf(state);
    if (!config || !config->AttackConfig.MoveAttack) return false;
    const bool left = direction == ChangeLaneDirection::Left;
    if (!MarkEnemiesAt(detector, left ? EnemyLocation::LeftUp : EnemyLocation::RightUp))
        return false;
    state.ChangeState(
        left ? VortaPlayerStateEnum::LeftAttackOnAir : VortaPlayerStateEnum::RightAttackOnAir,
        true);
    return true;
}

bool VortaHeroMoves::UpAttack(PlayerState& state, const VortaEnemyDetector* detector) {
    const auto* config = ConfigOf(state);
    if (!config || !config->AttackConfig.JumpAttack || !NearestEnemy(detector, EnemyLocation::Up))
        return false;
    state.ChangeState(VortaPlayerStateEnum::UpAttack, true);
    return true;
}

PlexaRunnerEngine::TrackRaycast::TrackHit VortaHeroMoves::GroundBelow(const PlayerState& state) {
    auto* controller = GameController(state);
    auto* character = controller ? controller->CurrentCharacter.Get() : nullptr;
    if (!character) return {};
    const auto hits =
        platform::Physics::RaycastAll(character->transform()->position(),
                                      platform::Vector3(0, -1, 0), controller->MinSlopeToFall);
    return PlexaRunnerEngine::TrackRaycast::NearestTrackHit(hits, state.transform()->position());
}

void VortaHeroMoves::SkillTap(PlayerState& state, bool shoot) {
    const auto* config = ConfigOf(state);
    if (!config || !config->AttackConfig.CanDoSkill || !config->AttackConfig.IsSkillAvailable)
        return;
    auto* character = state.PlayerController->CurrentCharacter.Get();
    if (character && character->Id == "Dashrex")
        character->DoSpecialSkill();
    else if (shoot)
        state.ChangeState(VortaPlayerStateEnum::Shoot, true);
}

}  // namespace Vorta
