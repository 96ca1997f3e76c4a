/*
 * Runs the flying hero along the ground and carries it across holes. FixedUpdate probes below,
 * records floor contact, counts time in the air and sets VerticalMovement, which Update then
 * applies in its per-frame move. StartActions and FinishActions switch the running visuals on and
 * off as a pair. Swipes and taps choose the next state through VortaHeroMoves.
 */
#include "game/hero/VortaFlyRunPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaFlyRunPlayerState, "Vorta.VortaFlyRunPlayerState") {
    using Vorta::VortaFlyRunPlayerState;
    type.Field("VerticalMovement", &VortaFlyRunPlayerState::VerticalMovement);
    type.Field("OffsetToNotifyDie", &VortaFlyRunPlayerState::OffsetToNotifyDie);
}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;
using PlexaRunnerEngine::EnemyLocation;

namespace {

constexpr float kHoleProbeLength = 15.f;
// Keeps the flyer pressed to the ground away from holes.
constexpr float kPressDown = -0.05f;

}  // namespace

void VortaFlyRunPlayerState::OnJump() {
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    const auto* detector = VortaHeroMoves::DetectorOf(*this);
    // Any missing piece, be it config, detector or an enemy in the hero's lane, falls back to the
    // plain jump, so this swipe always asks for a state change.
    const bool attack = config && config->AttackConfig.JumpAttack && detector &&
                        VortaHeroMoves::IsEnemyInHeroLane(
                            *this, VortaHeroMoves::NearestEnemy(detector, EnemyLocation::Up));
    ChangeState(attack ? int(VortaPlayerStateEnum::UpAttack) : int(VortaPlayerStateEnum::Jump),
                true);
}

void VortaFlyRunPlayerState::OnRoll() {
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    if (!config) return;
    // The attack comes first and does not depend on CanRoll, so a character that cannot roll may
    // still strike an enemy in front.
    if (config->AttackConfig.RollAttack &&
        VortaHeroMoves::NearestEnemy(VortaHeroMoves::DetectorOf(*this), EnemyLocation::Front))
        ChangeState(VortaPlayerStateEnum::FrontAttack, true);
    else if (config->RollConfig.CanRoll)
        ChangeState(VortaPlayerStateEnum::Roll, true);
}

void VortaFlyRunPlayerState::OnTap() {
    VortaHeroMoves::SkillTap(*this, VortaHeroMoves::TapShoot::AtOnce);
}

void VortaFlyRunPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    VortaHeroMoves::FlyerChangeLane(
        *this, VortaHeroMoves::DetectorOf(*this), direction,
        [this](const auto& objects) { return CanBreakBoxesBySide(objects); });
}

void VortaFlyRunPlayerState::PauseState(bool pause) {
    VortaHeroMoves::PauseSteps(*this, pause);
    RunPlayerState::PauseState(pause);
}

void VortaFlyRunPlayerState::StartActions() {
    VortaHeroMoves::ShowRunning(*this, true);
    if (PlayerController && PlayerController->Config)
        PlayerController->Data.CurrentSpeed = PlayerController->Config->MoveConfig.RunSpeed;
    RunPlayerState::StartActions();
}

void VortaFlyRunPlayerState::FinishActions() {
    VortaHeroMoves::ShowRunning(*this, false);
    RunPlayerState::FinishActions();
}

void VortaFlyRunPlayerState::FixedUpdate() {
    if (!IsRunning()) return;
    const bool overHole = HoleBehindChecker();
    auto* mover = PlayerController->characterController.Get();
    auto& data = PlayerController->Data;
    // The comparison is exact: touching a side as well as the ground does not count as touching
    // the floor.
    data.TouchingFloor = mover && mover->collisionFlags() == platform::CollisionFlags::Below;
    // Time over a hole is left out of the count, otherwise a hole taking longer than
    // OffsetToNotifyDie to cross would end the run.
    if (!data.TouchingFloor && !overHole)
        CountAirborne(platform::Time::fixedDeltaTime(), OffsetToNotifyDie);
    // Replaces whatever the field held and stays in force for the frames until the next physics
    // step.
    VerticalMovement = overHole ? 0.f : kPressDown;
}

void VortaFlyRunPlayerState::Update() {
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (!IsRunning() || !mover) return;
    const float dt = platform::Time::deltaTime();
    // Accelerate comes first so that the step uses CurrentSpeed as it stands afterwards.
    Accelerate(dt);
    mover->Move(VortaHeroMoves::FlightStep(*this, CurrentSpeed, dt, VerticalMovement));
}

bool VortaFlyRunPlayerState::CanBreakBoxesBySide(
    const std::vector<PlexaRunnerEngine::DestructibleObject*>& objects) {
    return VortaHeroMoves::FlyerBreaksBoxesBySide(*this, objects);
}

// The probe starts at the controller's position, but the nearest hit is picked by distance to this
// state's own object. Without a controller the answer is no hole.
bool VortaFlyRunPlayerState::HoleBehindChecker() {
    if (!PlayerController) return false;
    return VortaHeroMoves::IsHoleTrigger(VortaHeroMoves::TrackHitBelow(
        *this, PlayerController->transform()->position(), kHoleProbeLength));
}

}  // namespace Vorta
