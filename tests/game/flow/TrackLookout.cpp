#include "game/flow/TrackLookout.h"

#include <algorithm>
#include <cmath>

#include "PlexaRunnerEngine/core/VectorDirection.h"
#include "PlexaRunnerEngine/hero/CollisionConfig.h"
#include "PlexaRunnerEngine/hero/CollisionReceiver.h"
#include "PlexaRunnerEngine/hero/CollisionReceiverType.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Vorta::testing {

namespace {

using PlexaRunnerEngine::CollisionAction;

// Half a lane's width: wide enough for what stands in the lane, clear of its neighbours.
constexpr float kHalfLane = 1.f;
// What starts this high over the ground is rolled under; what ends this low is jumped.
constexpr float kRollClearance = 1.2f;
constexpr float kJumpClearance = 1.6f;
// The hero's height, which the box looks through, and how far behind him it starts.
constexpr float kHeroHeight = 2.6f;
constexpr float kBehind = 2.f;
// Down-rays every so many metres, from this high over the ground.
constexpr float kRayStep = 1.f;
constexpr float kRayHeight = 1.f;
constexpr float kRayDepth = 3.f;
constexpr platform::Vector3 kDown{0.f, -1.f, 0.f};
// How far inside a known floor box a ray's path must lie to be taken as hitting it without a
// cast: clear of the box's edges, where rounding decides.
constexpr double kInside = 1e-3;

// Whether `collider` stands in the physics world as the down-rays see it, as an unturned box.
bool StandingBox(const platform::Collider& collider, const platform::WorldShape& shape) {
    return collider.isActiveAndEnabled() && !collider.isTrigger() &&
           ((1 << collider.gameObject()->layer()) & platform::Physics::DefaultRaycastLayers) &&
           shape.IsBox() && shape.axes == glm::dmat3(1.0);
}

// Whether a down-ray from `from` meets the top of the unturned box `shape` within its reach.
bool RayMeetsTop(const platform::WorldShape& shape, const platform::Vector3& from) {
    const platform::Vec3d local = platform::Vec3d(from) - shape.center;
    const platform::Vec3d& half = shape.halfExtents;
    const double drop = local.y - half.y;
    return std::abs(local.x) < half.x - kInside && std::abs(local.z) < half.z - kInside &&
           drop >= kInside && drop <= double(kRayHeight + kRayDepth) - kInside;
}

bool Passable(CollisionAction action) {
    return action == CollisionAction::None || action == CollisionAction::Run;
}

// Enemies and bosses are struck, not gone round: a roll into one is the hero's attack.
bool IsFoe(const PlexaRunnerEngine::ModuleObject& object) {
    using PlexaRunnerEngine::ModuleObjectType;
    const int type = object.Config ? object.Config->ObjectType : -1;
    return type == int(ModuleObjectType::Boss) || type == int(ModuleObjectType::Enemy);
}

}  // namespace

void TrackLookout::Look(const PlexaRunnerEngine::PlayerController& hero, float groundY,
                        float horizon, float jumpable, std::span<LaneSight> sights) {
    const float z = hero.transform()->position().z;
    KeepStandingFloors(z);
    for (size_t lane = 0; lane < sights.size(); ++lane) {
        LaneSight& sight = sights[lane];
        sight = LaneSight{.lane = int(lane)};
        const float x = hero.Data.LaneX(int(lane));
        AddThings(x, z, groundY, horizon, sight);
        AddGaps(x, z, groundY, horizon, jumpable, sight);
        std::sort(sight.hazards.begin(), sight.hazards.end(),
                  [](const TrackHazard& a, const TrackHazard& b) { return a.near < b.near; });
    }
}

void TrackLookout::AddThings(float x, float z, float groundY, float horizon, LaneSight& sight) {
    const float nearZ = z - kBehind;
    const platform::Vector3 centre{x, groundY + 0.1f + kHeroHeight / 2.f,
                                   nearZ + (horizon + kBehind) / 2.f};
    const platform::Vector3 half{kHalfLane, kHeroHeight / 2.f, (horizon + kBehind) / 2.f};
    for (platform::Collider* collider : platform::Physics::OverlapBox(centre, half)) {
        platform::GameObject* object = collider->gameObject();
        if (object->GetComponentInParent<PlexaRunnerEngine::PlayerController>()) continue;
        auto* receiver = object->GetComponentInParent<PlexaRunnerEngine::CollisionReceiver>();
        const int type = receiver ? receiver->CollisionReceiverType : -1;
        if (collider->isTrigger()) {
            if (type == int(PlexaRunnerEngine::CollisionReceiverType::Collectible)) ++sight.coins;
            continue;
        }
        const platform::Bounds bounds = collider->bounds();
        TrackHazard hazard{.near = bounds.min().z - z,
                           .far = bounds.max().z - z,
                           .answer = TrackAnswer::Avoid,
                           .name = object->name()};
        if (type != int(PlexaRunnerEngine::CollisionReceiverType::Projectile)) {
            auto* module = dynamic_cast<PlexaRunnerEngine::ModuleObject*>(receiver);
            const PlexaRunnerEngine::CollisionConfig* config =
                module ? module->CollisionConfig.Get() : nullptr;
            if (!config) continue;
            if (IsFoe(*module)) {
                hazard.answer = TrackAnswer::Strike;
                sight.hazards.push_back(hazard);
                continue;
            }
            // The face he runs into looks back down the track.
            if (Passable(config->GetCollisionAction(PlexaRunnerEngine::VectorDirection::Back)))
                continue;
            if (bounds.min().y - groundY >= kRollClearance)
                hazard.answer = TrackAnswer::Roll;
            else if (bounds.max().y - groundY <= kJumpClearance)
                hazard.answer = TrackAnswer::Jump;
        }
        sight.hazards.push_back(hazard);
    }
}

void TrackLookout::AddGaps(float x, float z, float groundY, float horizon, float jumpable,
                           LaneSight& sight) {
    float gapStart = -1.f;
    for (float ahead = 0.f; ahead <= horizon; ahead += kRayStep) {
        const bool floor = FloorUnder({x, groundY + kRayHeight, z + ahead});
        if (!floor && gapStart < 0.f) gapStart = ahead;
        if (floor && gapStart >= 0.f) {
            const bool jump = ahead - gapStart <= jumpable;
            sight.hazards.push_back({.near = gapStart,
                                     .far = ahead,
                                     .answer = jump ? TrackAnswer::Jump : TrackAnswer::Avoid,
                                     .name = "hole"});
            gapStart = -1.f;
        }
    }
}

bool TrackLookout::FloorUnder(const platform::Vector3& from) {
    if (std::any_of(floors_.begin(), floors_.end(),
                    [&](const KnownFloor& floor) { return RayMeetsTop(floor.shape, from); }))
        return true;
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(from, kDown, hit, kRayHeight + kRayDepth,
                                    platform::Physics::DefaultRaycastLayers,
                                    platform::QueryTriggerInteraction::Ignore))
        return false;
    Remember(hit.collider);
    return true;
}

void TrackLookout::Remember(const platform::Ref<platform::Collider>& collider) {
    if (!collider || std::any_of(floors_.begin(), floors_.end(), [&](const KnownFloor& floor) {
            return floor.collider == collider;
        }))
        return;
    KnownFloor floor{collider, collider->WorldGeometry()};
    if (StandingBox(*collider, floor.shape)) floors_.push_back(std::move(floor));
}

void TrackLookout::KeepStandingFloors(float z) {
    std::erase_if(floors_, [z](KnownFloor& floor) {
        const platform::Collider* collider = floor.collider.Get();
        if (!collider) return true;
        floor.shape = collider->WorldGeometry();
        return !StandingBox(*collider, floor.shape) ||
               floor.shape.center.z + floor.shape.halfExtents.z < double(z);
    });
}

}  // namespace Vorta::testing
