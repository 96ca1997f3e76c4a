/*
 * Flies the hero forward at a constant height after a jump. Update moves the character each frame,
 * while FixedUpdate probes the ground and switches to the fall when the flight has to end. Swipes
 * read the config and the detector afresh each time, so no detector is kept between calls.
 * Movement, lane changes and the box test are delegated to VortaHeroMoves, which the running flyer
 * uses too.
 */
#include "game/hero/VortaFlyJumpPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/TrackRaycast.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/physics/Physics.h"

PLATFORM_REGISTER(Vorta::VortaFlyJumpPlayerState, "Vorta.VortaFlyJumpPlayerState") {
    using Vorta::VortaFlyJumpPlayerState;
    type.Field("OffsetToNotifyDie", &VortaFlyJumpPlayerState::OffsetToNotifyDie);
    type.Field("TopHeightToGoDown", &VortaFlyJumpPlayerState::TopHeightToGoDown);
    type.Field("MinHeightToGoDown", &VortaFlyJumpPlayerState::MinHeightToGoDown);
}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;
using PlexaRunnerEngine::EnemyLocation;
using PlexaRunnerEngine::ModuleObjectType;

namespace {

// A missing controller or config counts as unable to fly, which makes FixedUpdate end the flight.
bool CanFly(const PlexaRunnerEngine::PlayerState& state) {
    const auto* config = VortaHeroMoves::ConfigOf(state);
    return config && config->JumpConfig.CanFly;
}

}  // namespace

void VortaFlyJumpPlayerState::OnJump() {
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    const auto* detector = VortaHeroMoves::DetectorOf(*this);
    if (!config || !config->AttackConfig.JumpAttack || !CanFly(*this) || !detector) return;
    // The enemy must be both in front and in the hero's own lane; one in a neighbouring lane
    // leaves the double jump.
    const bool attack = VortaHeroMoves::IsEnemyInHeroLane(
        *this, VortaHeroMoves::NearestEnemy(detector, EnemyLocation::Front));
    ChangeState(
        attack ? int(VortaPlayerStateEnum::UpAttack) : int(VortaPlayerStateEnum::DoubleJump), true);
}

void VortaFlyJumpPlayerState::OnRoll() {
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    if (!config || !config->AttackConfig.DropAttack) return;
    // MarkEnemiesAt both tests for an enemy below and puts the ones found there on the detector's
    // destroy list before the attack state begins.
    const bool attack =
        VortaHeroMoves::MarkEnemiesAt(VortaHeroMoves::DetectorOf(*this), EnemyLocation::Down);
    ChangeState(attack ? int(VortaPlayerStateEnum::DropAttack) : int(VortaPlayerStateEnum::Fall),
                true);
}

void VortaFlyJumpPlayerState::OnTap() {
    VortaHeroMoves::SkillTap(*this, VortaHeroMoves::TapShoot::AtOnce);
}

void VortaFlyJumpPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    VortaHeroMoves::FlyerChangeLane(
        *this, VortaHeroMoves::DetectorOf(*this), direction,
        [this](const auto& objects) { return CanBreakBoxesBySide(objects); });
}

void VortaFlyJumpPlayerState::StartActions() {
    if (PlayerController && PlayerController->Config)
        PlayerController->Data.CurrentSpeed = PlayerController->Config->MoveConfig.RunSpeed;
    RunPlayerState::StartActions();
}

void VortaFlyJumpPlayerState::FixedUpdate() {
    // Two separate reasons end the flight: the ground check asks for it, or the character can no
    // longer fly. MustFallChecker itself answers false for a character that cannot fly, so the
    // CanFly test here is what catches that case.
    if (!IsRunning() || (!MustFallChecker() && CanFly(*this))) return;
    IsStarted = false;
    ChangeState(VortaPlayerStateEnum::Fall, true);
}

void VortaFlyJumpPlayerState::Update() {
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (!IsRunning() || !mover) return;
    const float dt = platform::Time::deltaTime();
    Accelerate(dt);
    // The zero vertical part is what holds the height; only the forward and sideways parts move
    // the hero.
    mover->Move(VortaHeroMoves::FlightStep(*this, CurrentSpeed, dt, 0.f));
}

bool VortaFlyJumpPlayerState::CanBreakBoxesBySide(
    const std::vector<PlexaRunnerEngine::DestructibleObject*>& objects) {
    return VortaHeroMoves::FlyerBreaksBoxesBySide(*this, objects);
}

// Probes in two ranges. With the default heights, ground 5 below is missed by the 2 unit ray but
// found by the 7 unit one, so the flight goes on; ground 9 below is missed by both and the hero
// comes down. Within the short range only a hole trigger of floor or ramp type lets the fall
// happen.
bool VortaFlyJumpPlayerState::MustFallChecker() {
    const platform::Vector3 origin = PlayerController->transform()->position();
    const platform::Vector3 down(0, -1, 0);
    const auto hits = platform::Physics::RaycastAll(origin, down, MinHeightToGoDown);
    if (!hits.empty()) {
        const auto near =
            PlexaRunnerEngine::TrackRaycast::NearestTrackHit(hits, transform()->position());
        const auto* config = near.object ? near.object->Config.Get() : nullptr;
        // -1 stands for a hit without a track object or config.
        const int type = config ? config->ObjectType : -1;
        const bool landing =
            type == int(ModuleObjectType::Floor) || type == int(ModuleObjectType::Ramp);
        if (!landing || !VortaHeroMoves::IsHoleTrigger(near)) return false;
    } else if (platform::Physics::Raycast(origin, down, TopHeightToGoDown)) {
        return false;
    }
    return CanFly(*this);
}

}  // namespace Vorta
