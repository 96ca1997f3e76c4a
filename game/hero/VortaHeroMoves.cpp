#include "game/hero/VortaHeroMoves.h"

#include <algorithm>

#include "PlexaRunnerEngine/characters/CharacterTrailConfig.h"
#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaMenuGameMode.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/track/VortaDestructibleBoxController.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;
using PlexaRunnerEngine::DestructibleObject;
using PlexaRunnerEngine::EnemyLocation;
using PlexaRunnerEngine::ModuleObject;
using PlexaRunnerEngine::ModuleObjectType;
using PlexaRunnerEngine::PlayerState;

namespace {

// The boss's own hurt state.
constexpr int kBossHurtState = 6;

}  // namespace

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

float VortaHeroMoves::TrackWidth(const PlayerState& state) {
    auto* game = VortaGameManager::Instance();
    if (auto* menu = game ? game->CurrentMenuGameMode() : nullptr) return menu->TrackWidth;
    return state.PlayerController ? state.PlayerController->Data.TrackWidth : 0.f;
}

int VortaHeroMoves::SideAttackId(const PlayerState& state, const VortaEnemyDetector* detector,
                                 ChangeLaneDirection direction) {
    const auto* config = ConfigOf(state);
    if (!config || !config->AttackConfig.MoveAttack) return 0;
    const bool left = direction == ChangeLaneDirection::Left;
    const auto* enemy = NearestEnemy(detector, left ? EnemyLocation::Left : EnemyLocation::Right);
    if (!enemy) return 0;
    const float heroX = state.PlayerController->transform()->position().x;
    const float enemyX = enemy->transform()->position().x;
    if (left && heroX - enemyX < TrackWidth(state) + 2.f) return VortaPlayerStateEnum::LeftAttack;
    if (!left && enemyX - heroX < TrackWidth(state)) return VortaPlayerStateEnum::RightAttack;
    return 0;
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

void VortaHeroMoves::DropOrDropAttack(PlayerState& state, VortaEnemyDetector* detector) {
    const auto* config = ConfigOf(state);
    const bool attack =
        config && config->AttackConfig.DropAttack && MarkEnemiesAt(detector, EnemyLocation::Down);
    state.ChangeState(
        attack ? int(VortaPlayerStateEnum::DropAttack) : int(VortaPlayerStateEnum::Drop), true);
}

void VortaHeroMoves::DropFromTheAir(PlayerState& state, VortaEnemyDetector* detector) {
    const auto* config = ConfigOf(state);
    if (detector && config && config->AttackConfig.DropAttack) DropOrDropAttack(state, detector);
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

int VortaHeroMoves::AttackOf(const PlexaRunnerEngine::GameCharacter* character) {
    return character && character->Level ? character->Level->Attack : 0;
}

bool VortaHeroMoves::CanBreakBoxesBySide(const PlayerState& state,
                                         const DestructibleObject* object) {
    const auto* box = dynamic_cast<const VortaDestructibleBoxController*>(object);
    const auto* config = ConfigOf(state);
    return box && config && config->AttackConfig.AvoidAttack && box->CanBeDestroyedWithKade;
}

std::vector<DestructibleObject*> VortaHeroMoves::AffectedObjects(const VortaEnemyDetector* detector,
                                                                 ModuleObject* touched) {
    std::vector<DestructibleObject*> affected;
    const auto add = [&affected](DestructibleObject* object) {
        if (object && std::find(affected.begin(), affected.end(), object) == affected.end())
            affected.push_back(object);
    };
    if (detector)
        for (const auto& object : detector->ObjectsToDestroy) add(object.Get());
    auto* struck = touched ? touched->GetComponent<DestructibleObject>() : nullptr;
    if (struck && struck->gameObject()->layer() == platform::LayerMask::NameToLayer("Enemy"))
        add(struck);
    return affected;
}

bool VortaHeroMoves::IsWarlox(const ModuleObject* object) {
    return object && object->Config && object->Config->Id == "Boss_Warlox";
}

bool VortaHeroMoves::IsEnemyOrBoss(const ModuleObject* object) {
    const int type = object && object->Config ? object->Config->ObjectType : -1;
    return type == int(ModuleObjectType::Enemy) || type == int(ModuleObjectType::Boss);
}

void VortaHeroMoves::HurtBoss(ModuleObject* touched) {
    auto* boss = touched ? touched->GetComponentInParent<VortaBossEnemyController>(true) : nullptr;
    if (boss) boss->ChangeState(kBossHurtState);
}

void VortaHeroMoves::ActivateTrail(const PlayerState& state, const std::string& trailName,
                                   bool on) {
    const auto* character =
        state.PlayerController ? state.PlayerController->CurrentCharacter.Get() : nullptr;
    auto* particles = character ? character->ParticlesController.Get() : nullptr;
    if (!particles || trailName.empty()) return;
    auto* trail = dynamic_cast<PlexaRunnerEngine::CharacterTrailConfig*>(
        particles->GetParticleConfig(trailName));
    auto* instance = trail ? trail->GetTrailInstance() : nullptr;
    if (instance) instance->gameObject()->SetActive(on);
}

void VortaHeroMoves::SkillTap(PlayerState& state, TapShoot shoot) {
    const auto* config = ConfigOf(state);
    if (!config || !config->AttackConfig.CanDoSkill || !config->AttackConfig.IsSkillAvailable)
        return;
    auto* character = state.PlayerController->CurrentCharacter.Get();
    if (character && character->Id == "Dashrex")
        character->DoSpecialSkill();
    else if (shoot == TapShoot::AtOnce)
        state.ChangeState(VortaPlayerStateEnum::Shoot, true);
    else if (shoot == TapShoot::Queued)
        state.TransitionOnFinish = VortaPlayerStateEnum::Shoot;
}

}  // namespace Vorta
