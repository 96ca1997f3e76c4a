/*
 * Holds the decisions and movement sums that the hero's states share. A state passes itself in,
 * the helpers reach the controller, config and detector through it, and the outcome is a state
 * change, a queued transition or a plain answer. Enemy lookups accept a null detector as "nobody
 * there", which lets callers chain them without checks. Some attacks also put their targets on the
 * detector's destroy list, which AffectedObjects later gathers. Helpers that return bool after
 * changing state use true to tell the caller not to change it again.
 */
#include "game/hero/VortaHeroMoves.h"

#include <algorithm>

#include "PlexaRunnerEngine/characters/CharacterTrailConfig.h"
#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/track/HoleTriggerModuleObject.h"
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

// Null both when the state has no controller and when the controller is not the game's own type,
// so callers need one check for the two cases.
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

// Tests and marks in one go: true means that an enemy was there and the enemies at that location
// were handed to the destroy list. NearestEnemy gives null for a null detector, so the detector is
// not touched past the first line in that case.
bool VortaHeroMoves::MarkEnemiesAt(VortaEnemyDetector* detector, EnemyLocation location) {
    if (!NearestEnemy(detector, location)) return false;
    detector->AddObjectsToDestroy(
        detector->EnemiesAtLocation<PlexaRunnerEngine::DestructibleObject>(location, "Enemy"));
    return true;
}

// The menu game mode's width wins while there is one; otherwise the controller's data supplies it,
// and 0 is the answer with neither.
float VortaHeroMoves::TrackWidth(const PlayerState& state) {
    auto* game = VortaGameManager::Instance();
    if (auto* menu = game ? game->CurrentMenuGameMode() : nullptr) return menu->TrackWidth;
    return state.PlayerController ? state.PlayerController->Data.TrackWidth : 0.f;
}

// Only picks the attack and leaves the state change to the caller. 0 means no attack: the
// character lacks the side attack, nobody is on that side, or the enemy is too far away along x.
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
    // Marking comes before the state change, so the targets are already listed when the air attack
    // starts. With nobody there, nothing is marked and the caller is free to change lane.
    if (!MarkEnemiesAt(detector, left ? EnemyLocation::LeftUp : EnemyLocation::RightUp))
        return false;
    state.ChangeState(
        left ? VortaPlayerStateEnum::LeftAttackOnAir : VortaPlayerStateEnum::RightAttackOnAir,
        true);
    return true;
}

// True means the state has been changed to the upward attack. On false nothing has happened and
// the caller chooses its own jump.
bool VortaHeroMoves::UpAttack(PlayerState& state, const VortaEnemyDetector* detector) {
    const auto* config = ConfigOf(state);
    if (!config || !config->AttackConfig.JumpAttack || !NearestEnemy(detector, EnemyLocation::Up))
        return false;
    state.ChangeState(VortaPlayerStateEnum::UpAttack, true);
    return true;
}

void VortaHeroMoves::DropOrDropAttack(PlayerState& state, VortaEnemyDetector* detector) {
    const auto* config = ConfigOf(state);
    // The order of the tests matters: enemies are marked only once the config is known to allow
    // the drop attack, so a plain drop leaves the destroy list alone.
    const bool attack =
        config && config->AttackConfig.DropAttack && MarkEnemiesAt(detector, EnemyLocation::Down);
    state.ChangeState(
        attack ? int(VortaPlayerStateEnum::DropAttack) : int(VortaPlayerStateEnum::Drop), true);
}

// Stricter than DropOrDropAttack: without a detector or the drop attack the swipe is ignored, and
// not even the plain drop follows.
void VortaHeroMoves::DropFromTheAir(PlayerState& state, VortaEnemyDetector* detector) {
    const auto* config = ConfigOf(state);
    if (detector && config && config->AttackConfig.DropAttack) DropOrDropAttack(state, detector);
}

// The ray starts at the character and reaches MinSlopeToFall down, while the nearest hit is judged
// from the state's own object. An empty hit comes back when there is no character.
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

// Needs the character's AvoidAttack as well as the box's own flag; an object that is not such a
// box gives false, and so does null.
bool VortaHeroMoves::CanBreakBoxesBySide(const PlayerState& state,
                                         const DestructibleObject* object) {
    const auto* box = dynamic_cast<const VortaDestructibleBoxController*>(object);
    const auto* config = ConfigOf(state);
    return box && config && config->AttackConfig.AvoidAttack && box->CanBeDestroyedWithKade;
}

// Lists each object once, the marked ones first and the touched one last. Marks A, B, A with B
// touched give A, B. Null entries are skipped.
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
    // The layer test applies only to the touched object; those on the destroy list are taken as
    // they are.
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

// Matches a piece of the boss, not its controller: the object has the boss type, is no
// EnemyController itself, and a boss controller is found through its parents.
bool VortaHeroMoves::IsBossBody(const ModuleObject* object) {
    return object && object->Config && object->Config->ObjectType == int(ModuleObjectType::Boss) &&
           !dynamic_cast<const PlexaRunnerEngine::EnemyController*>(object) &&
           object->GetComponentInParent<VortaBossEnemyController>(true);
}

// Does nothing when the touched object is null or does not belong to a boss.
void VortaHeroMoves::HurtBoss(ModuleObject* touched) {
    auto* boss = touched ? touched->GetComponentInParent<VortaBossEnemyController>(true) : nullptr;
    if (boss) boss->ChangeState(kBossHurtState);
}

void VortaHeroMoves::ActivateTrail(const PlayerState& state, const std::string& trailName,
                                   bool on) {
    const auto* character =
        state.PlayerController ? state.PlayerController->CurrentCharacter.Get() : nullptr;
    auto* particles = character ? character->ParticlesController.Get() : nullptr;
    // An empty name means that no trail is wanted, so it ends here before the lookup.
    if (!particles || trailName.empty()) return;
    auto* trail = dynamic_cast<PlexaRunnerEngine::CharacterTrailConfig*>(
        particles->GetParticleConfig(trailName));
    auto* instance = trail ? trail->GetTrailInstance() : nullptr;
    if (instance) instance->gameObject()->SetActive(on);
}

// Both skill flags must be set or the tap is ignored. This one character uses its special skill
// whatever the shoot mode; for the others the mode decides between shooting now, queueing the shot
// for the end of the state, and nothing.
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

// False only when there is no detector, and then the state is unchanged. Otherwise the state
// always changes, and an enemy on that side merely turns the lane change into an attack, with no
// distance test such as SideAttackId makes.
bool VortaHeroMoves::ChangeLaneOffTheWall(PlayerState& state, const VortaEnemyDetector* detector,
                                          ChangeLaneDirection direction) {
    if (!detector) return false;
    const auto* config = ConfigOf(state);
    const bool attacks = config && config->AttackConfig.MoveAttack;
    const bool left = direction == ChangeLaneDirection::Left;
    const bool attack =
        attacks && NearestEnemy(detector, left ? EnemyLocation::Left : EnemyLocation::Right);
    if (left)
        state.ChangeState(attack ? int(VortaPlayerStateEnum::LeftAttack)
                                 : int(VortaPlayerStateEnum::ChangeLaneLeft),
                          true);
    else
        state.ChangeState(attack ? int(VortaPlayerStateEnum::RightAttack)
                                 : int(VortaPlayerStateEnum::ChangeLaneRight),
                          true);
    return true;
}

// Carries out the move queued in TransitionOnFinish once the hero is off the wall. If the state
// may not apply it, the arrival's refused state is entered instead. Lane changes go back to the
// caller's own function, and the arrival supplies the states for the roll attack and for other
// queued moves.
void VortaHeroMoves::ArriveOffTheWall(PlayerState& state, const VortaEnemyDetector* detector,
                                      const OffWallArrival& arrival,
                                      const std::function<void(ChangeLaneDirection)>& changeLane) {
    if (!state.CanApplyTransitionOnFinish()) {
        state.ChangeState(arrival.refused, true);
        return;
    }
    const auto* config = ConfigOf(state);
    // The reference keeps a temporary alive to the end of the method, so a missing config reads as
    // a default AttackConfig and the cases below need no null checks.
    const auto& attack = config ? config->AttackConfig : PlexaRunnerEngine::AttackConfig{};
    switch (state.TransitionOnFinish) {
        case VortaPlayerStateEnum::Jump:
            if (!UpAttack(state, attack.JumpAttack ? detector : nullptr))
                state.ChangeState(VortaPlayerStateEnum::Jump, true);
            break;
        case VortaPlayerStateEnum::Roll:
            state.ChangeState(attack.RollAttack && NearestEnemy(detector, EnemyLocation::Front)
                                  ? arrival.rollAttack
                                  : int(VortaPlayerStateEnum::Roll),
                              true);
            break;
        case VortaPlayerStateEnum::ChangeLaneLeft:
            changeLane(ChangeLaneDirection::Left);
            break;
        case VortaPlayerStateEnum::ChangeLaneRight:
            changeLane(ChangeLaneDirection::Right);
            break;
        default:
            // An arrival.other of 0 means no override, so the queued state is entered as it is.
            state.ChangeState(arrival.other ? arrival.other : state.TransitionOnFinish, true);
            break;
    }
}

// The shadow is switched even when the character has no steps effect. The effect's object is
// activated before Play and deactivated after Stop, so both calls meet an active object.
void VortaHeroMoves::ShowRunning(const PlayerState& state, bool on) {
    auto* controller = GameController(state);
    if (!controller) return;
    controller->EnableShadow(on);
    auto* steps = controller->StepsEffect.Get();
    if (!steps) return;
    if (on) {
        steps->gameObject()->SetActive(true);
        steps->Play();
    } else {
        steps->Stop();
        steps->gameObject()->SetActive(false);
    }
}

// Touches only the playback: the effect's object stays active and the shadow stays as it was, so
// resuming needs just Play.
void VortaHeroMoves::PauseSteps(const PlayerState& state, bool pause) {
    auto* controller = GameController(state);
    auto* steps = controller ? controller->StepsEffect.Get() : nullptr;
    if (!steps) return;
    if (pause)
        steps->Stop();
    else
        steps->Play();
}

PlexaRunnerEngine::TrackRaycast::TrackHit VortaHeroMoves::TrackHitBelow(const PlayerState& state,
                                                                        platform::Vector3 origin,
                                                                        float length) {
    const auto hits = platform::Physics::RaycastAll(origin, platform::Vector3(0, -1, 0), length);
    return PlexaRunnerEngine::TrackRaycast::NearestTrackHit(hits, state.transform()->position());
}

// A point at exactly zero is treated as no hit. The object must also have a collision config and
// be of the hole trigger type; an ordinary floor fails that last test.
bool VortaHeroMoves::IsHoleTrigger(const PlexaRunnerEngine::TrackRaycast::TrackHit& hit) {
    return hit.object && hit.point != platform::Vector3(0.f) && hit.object->CollisionConfig &&
           dynamic_cast<const PlexaRunnerEngine::HoleTriggerModuleObject*>(hit.object);
}

// A null enemy gives false, so the result of NearestEnemy can be passed straight in. So does an
// object that is not an EnemyController, since it has no lane to compare.
bool VortaHeroMoves::IsEnemyInHeroLane(const PlayerState& state, ModuleObject* enemy) {
    auto* controller = dynamic_cast<PlexaRunnerEngine::EnemyController*>(enemy);
    return controller && state.PlayerController &&
           controller->GetActualLane() == state.PlayerController->Data.ActualLane;
}

// A refused lane change ends the swipe before any enemy is looked at. Otherwise the state always
// changes: to the side attack if enemies are beside the hero and canBreak accepts them, else to
// the plain lane change.
void VortaHeroMoves::FlyerChangeLane(
    PlayerState& state, VortaEnemyDetector* detector, ChangeLaneDirection direction,
    const std::function<bool(const std::vector<DestructibleObject*>&)>& canBreak) {
    if (!state.PlayerController || !state.PlayerController->CanChangeLane(direction, false)) return;
    const auto* config = ConfigOf(state);
    const bool right = direction == ChangeLaneDirection::Right;
    const EnemyLocation side = right ? EnemyLocation::Right : EnemyLocation::Left;
    bool attack = false;
    if (config && config->AttackConfig.MoveAttack && NearestEnemy(detector, side)) {
        // The detector cannot be null here, because NearestEnemy found somebody through it.
        const auto beside = detector->EnemiesAtLocation<DestructibleObject>(side, "Enemy");
        detector->AddObjectsToDestroy(beside);
        attack = canBreak(beside);
    }
    const int attackId =
        right ? VortaPlayerStateEnum::RightAttack : VortaPlayerStateEnum::LeftAttack;
    const int laneId =
        right ? VortaPlayerStateEnum::ChangeLaneRight : VortaPlayerStateEnum::ChangeLaneLeft;
    state.ChangeState(attack ? attackId : laneId, true);
}

// Without AvoidAttack the answer is true and the list is not examined. With it, a single
// VortaDestructibleBoxController in the list gives false, while an empty list gives true.
bool VortaHeroMoves::FlyerBreaksBoxesBySide(const PlayerState& state,
                                            const std::vector<DestructibleObject*>& objects) {
    const auto* config = ConfigOf(state);
    const bool avoids = config && config->AttackConfig.AvoidAttack;
    return !avoids ||
           std::none_of(objects.begin(), objects.end(), [](const DestructibleObject* object) {
               return dynamic_cast<const VortaDestructibleBoxController*>(object) != nullptr;
           });
}

// Returns one frame's movement. Forward is speed times dt, and sideways closes part of the gap to
// the lane's centre, so it shrinks as the hero gets there. At speed 9 with dt 0.02 and the centre
// 2 to the right, x is 9 / 3 * 0.02 * 2 = 0.12 and z is 0.18. The vertical part is passed through
// without dt, so it must already be an amount per frame. The state must have a controller.
platform::Vector3 VortaHeroMoves::FlightStep(const PlayerState& state, float speed, float dt,
                                             float vertical) {
    const auto& data = state.PlayerController->Data;
    const float x = state.PlayerController->transform()->position().x;
    return {speed / 3.f * dt * (data.LaneX(data.ActualLane) - x), vertical, dt * speed};
}

}  // namespace Vorta
