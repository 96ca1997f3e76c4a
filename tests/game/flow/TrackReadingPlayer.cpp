#include "game/flow/TrackReadingPlayer.h"

#include <algorithm>
#include <cstdio>

#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "app/ScriptedInput.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "platform/core/Transform.h"
#include "platform/loop/Time.h"
#include "platform/physics/Physics.h"

namespace Vorta::testing {

namespace {

using Gesture = vorta_app::ScriptEvent::Kind;
using PlexaRunnerEngine::PlayerStateEnum;

// The slowest the hero is taken to run, so that distances stay sensible at the start.
constexpr float kMinSpeed = 8.f;
// Seconds: how far ahead he looks, how soon he turns away from what he cannot pass, how long
// a lane change takes, and how long before a low or high thing he jumps or rolls.
constexpr float kLookTime = 2.5f;
constexpr float kMinLook = 30.f;
constexpr float kReactTime = 0.9f;
constexpr float kChangeTime = 0.35f;
constexpr float kJumpLead = 0.4f;
// Seconds from a jump or roll until he can change lanes again.
constexpr float kLandTime = 1.2f;
constexpr float kRollLead = 0.45f;
// Metres: the least lead of a jump or roll and the least clearance worth a lane change.
constexpr float kMinLead = 2.f;
constexpr float kMinRollLead = 4.f;
// How close he comes to a boss before he rolls into it.
constexpr float kStrikeGap = 6.f;
constexpr float kRollSpare = 1.5f;
constexpr float kMargin = 3.f;
// How far under the hero's centre the floor is looked for.
constexpr float kGroundRay = 3.f;
// Seconds a gesture is given to take hold before the next.
constexpr double kSettle = 0.2;

}  // namespace

PlexaRunnerEngine::PlayerController* TrackReadingPlayer::Hero() const {
    VortaPlayerManager* players = game_.VortaPlayerManager();
    return players ? players->PlayerController() : nullptr;
}

void TrackReadingPlayer::Frame() {
    if (tutorial_.Frame()) return;
    PlexaRunnerEngine::PlayerController* hero = Hero();
    if (!hero || !hero->IsInitialized()) return;
    ReadSpeed(*hero);
    if (!Ready(*hero)) return;
    Look(*hero);
    const int lane = hero->Data.ActualLane;
    if (lane < 0 || lane >= int(sights_.size())) return;
    if (GoRound(lane)) return;
    if (const auto hunt = hunter_.Frame(*hero, sights_, speed_)) {
        Swipe(*hunt, kSettle);
        return;
    }
    const BossFighter::Aim aim = BossFighter::Read(*hero, Horizon());
    if (Fight(lane, aim) || PassInLane(lane)) return;
    // Coins do not draw him from the lane the fight or the hunt wants.
    if (aim.lane < 0 && !hunter_.HoldsLane() && !SeekFoes(lane)) SeekCoins(lane);
}

void TrackReadingPlayer::ReadSpeed(const PlexaRunnerEngine::PlayerController& hero) {
    const platform::Vector3 at = hero.transform()->position();
    const float dt = platform::Time::deltaTime();
    if (hasLastZ_ && dt > 0.f) speed_ = std::max(kMinSpeed, (at.z - lastZ_) / dt);
    lastZ_ = at.z;
    hasLastZ_ = true;
    // The ground is the floor's surface under him; his own capsule is not in the ray's way.
    platform::RaycastHit floor;
    if (hero.Data.TouchingFloor && !hero.Data.IsJumping &&
        platform::Physics::Raycast(at, {0.f, -1.f, 0.f}, floor, kGroundRay,
                                   platform::Physics::DefaultRaycastLayers,
                                   platform::QueryTriggerInteraction::Ignore))
        groundY_ = floor.point.y;
}

bool TrackReadingPlayer::Ready(const PlexaRunnerEngine::PlayerController& hero) const {
    if (platform::Time::unscaledTime() < busyUntil_ || !hero.Data.ListenEvents) return false;
    const PlexaRunnerEngine::PlayerState* state = hero.CurrentState();
    return state && state->Id == PlayerStateEnum::Run;
}

void TrackReadingPlayer::Look(const PlexaRunnerEngine::PlayerController& hero) {
    const float horizon = Horizon();
    const PlexaRunnerEngine::ControllerConfig* config = hero.Config.Get();
    const float airTime = config ? config->JumpConfig.JumpTime : 0.f;
    rollDistance_ = config ? config->RollConfig.RollDistance : 0.f;
    lookout_.Look(hero, groundY_, horizon, speed_ * airTime, sights_);
    seenAt_ = hero.transform()->position().z;
}

float TrackReadingPlayer::BlockedAt(int lane) const {
    const LaneSight& sight = sights_[size_t(lane)];
    const float blocked = sight.FirstAvoid();
    // Over or under something only to come down in front of what he must go round: he goes
    // round both.
    const TrackHazard* next = sight.FirstAnswerable();
    if (next && next->near < blocked && blocked - next->far < speed_ * kLandTime + kMargin)
        return next->near;
    return blocked;
}

bool TrackReadingPlayer::GoRound(int lane) {
    const float blocked = BlockedAt(lane);
    if (blocked > speed_ * kReactTime + kMargin) return false;
    const int to = ClearerNeighbour(lane, blocked);
    if (to < 0) return false;
    Swipe(to < lane ? Gesture::SwipeLeft : Gesture::SwipeRight, kSettle);
    return true;
}

bool TrackReadingPlayer::PassInLane(int lane) {
    const LaneSight& sight = sights_[size_t(lane)];
    const TrackHazard* next = sight.FirstAnswerable();
    if (!next || next->near > sight.FirstAvoid()) return false;
    const bool jump = next->answer == TrackAnswer::Jump;
    const float lead = next->answer == TrackAnswer::Strike ? kStrikeGap
                       : jump                              ? JumpLead()
                                                           : RollLead(next->far - next->near);
    if (next->near > lead) return false;
    Swipe(jump ? Gesture::SwipeUp : Gesture::SwipeDown, kSettle);
    return true;
}

bool TrackReadingPlayer::Fight(int lane, const BossFighter::Aim& aim) {
    if (aim.lane < 0) return false;
    if (aim.lane == lane) {
        if (aim.blow != BossFighter::Blow::None)
            Swipe(aim.blow == BossFighter::Blow::Jump ? Gesture::SwipeUp : Gesture::SwipeDown,
                  kSettle);
        // Before its body is in reach a roll would only carry him into it.
        return aim.standing;
    }
    const int step = aim.lane < lane ? -1 : 1;
    if (!sights_[size_t(lane + step)].OpenWithin(speed_ * kChangeTime)) return false;
    Swipe(step < 0 ? Gesture::SwipeLeft : Gesture::SwipeRight, kSettle);
    return true;
}

bool TrackReadingPlayer::SeekFoes(int lane) {
    const TrackHazard* own = sights_[size_t(lane)].FirstAnswerable();
    if (own && own->answer == TrackAnswer::Strike) return false;
    for (int to : {lane - 1, lane + 1}) {
        if (to < 0 || to >= int(sights_.size())) continue;
        const LaneSight& sight = sights_[size_t(to)];
        const TrackHazard* foe = sight.FirstAnswerable();
        // Over there in time to strike it, with nothing to go round before it.
        if (!foe || foe->answer != TrackAnswer::Strike || foe->near > sight.FirstAvoid() ||
            foe->near < kStrikeGap + speed_ * kChangeTime ||
            !sight.OpenWithin(speed_ * kChangeTime))
            continue;
        Swipe(to < lane ? Gesture::SwipeLeft : Gesture::SwipeRight, kSettle);
        return true;
    }
    return false;
}

bool TrackReadingPlayer::SeekCoins(int lane) {
    if (sights_[size_t(lane)].coins > 0) return false;
    for (int to : {lane - 1, lane + 1}) {
        if (to < 0 || to >= int(sights_.size())) continue;
        const LaneSight& sight = sights_[size_t(to)];
        if (sight.coins == 0 || !sight.hazards.empty()) continue;
        Swipe(to < lane ? Gesture::SwipeLeft : Gesture::SwipeRight, kSettle);
        return true;
    }
    return false;
}

float TrackReadingPlayer::Horizon() const {
    return std::max(kMinLook, speed_ * kLookTime);
}

float TrackReadingPlayer::JumpLead() const {
    return std::max(kMinLead, speed_ * kJumpLead);
}

float TrackReadingPlayer::RollLead(float depth) const {
    // Early enough that he is down when he gets there, late enough that the roll lasts past it.
    const float longest = rollDistance_ - depth - kRollSpare;
    return std::max(kMinRollLead, std::min(speed_ * kRollLead, longest));
}

int TrackReadingPlayer::ClearerNeighbour(int lane, float ahead) const {
    int best = -1;
    float clear = ahead + kMargin;
    for (int to : {lane - 1, lane + 1}) {
        if (to < 0 || to >= int(sights_.size())) continue;
        const float reach = Reach(to, to - lane);
        if (reach > clear) {
            clear = reach;
            best = to;
        }
    }
    return best;
}

float TrackReadingPlayer::Reach(int to, int step) const {
    const LaneSight& sight = sights_[size_t(to)];
    if (!sight.OpenWithin(speed_ * kChangeTime)) return 0.f;
    float reach = sight.FirstAvoid();
    // On through it to the lane beyond, if it stays open for a second change.
    const int beyond = to + step;
    if (beyond >= 0 && beyond < int(sights_.size()) &&
        sight.OpenWithin(speed_ * 2.f * kChangeTime) &&
        sights_[size_t(beyond)].OpenWithin(speed_ * 2.f * kChangeTime))
        reach = std::max(reach, sights_[size_t(beyond)].FirstAvoid());
    return reach;
}

void TrackReadingPlayer::Swipe(Gesture kind, double busyFor) {
    vorta_app::ScriptedInput::Deliver({.kind = kind});
    lastSwipe_ = kind;
    lastSwipeAt_ = seenAt_;
    busyUntil_ = platform::Time::unscaledTime() + busyFor;
}

std::string TrackReadingPlayer::Where() const {
    const PlexaRunnerEngine::PlayerController* hero = Hero();
    if (!hero) return "no hero";
    const PlexaRunnerEngine::PlayerState* state = hero->CurrentState();
    char head[128];
    std::snprintf(head, sizeof head, "at %.1f m, lane %d, state %d, speed %.1f; ahead:",
                  double(hero->transform()->position().z), hero->Data.ActualLane,
                  state ? state->Id : -1, double(speed_));
    std::string text = head;
    std::snprintf(head, sizeof head, " (seen at %.1f m, last swipe %d at %.1f m)", double(seenAt_),
                  int(lastSwipe_), double(lastSwipeAt_));
    text += head;
    for (const LaneSight& sight : sights_) text += "\n  " + sight.Describe();
    return text;
}

}  // namespace Vorta::testing
