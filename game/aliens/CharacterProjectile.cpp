/*
 * Moves a shot in a straight line and ends it on an enemy or at its destination. `SetActive`
 * derives a missing destination from the current position and direction, so those are set before
 * it. `Update` then steps the shot and tests the path just covered, while `OnCollisionEnter` hands
 * contacts to `CollisionActions`. Both ways lead to `DestroySelf`, whose flag makes later calls do
 * nothing.
 */
#include "game/aliens/CharacterProjectile.h"

#include <glm/gtx/norm.hpp>

#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::CharacterProjectile, "Vorta.CharacterProjectile") {
    using Vorta::CharacterProjectile;
    type.Field("Velocity", &CharacterProjectile::Velocity);
    type.Field("ShootDistance", &CharacterProjectile::ShootDistance);
    type.Field("ImpactParticles", &CharacterProjectile::ImpactParticles);
    type.Field("MoveDirection", &CharacterProjectile::MoveDirection);
    type.Field("Destination", &CharacterProjectile::Destination);
    type.Field("IsActive", &CharacterProjectile::IsActive);
}

namespace Vorta {

namespace {

// Distance from `point` to the segment from `from` to `to`.
float DistanceToSegment(platform::Vector3 point, platform::Vector3 from, platform::Vector3 to) {
    const platform::Vector3 step = to - from;
    const float length2 = glm::length2(step);
    // The clamp keeps the nearest point on the segment, so a point beyond an end is measured to
    // that end. A zero-length step, as with a delta time of 0, would divide by zero; it uses the
    // start point.
    const float t =
        length2 > 0.f ? glm::clamp(glm::dot(point - from, step) / length2, 0.f, 1.f) : 0.f;
    return glm::distance(point, from + step * t);
}

}  // namespace

void CharacterProjectile::Update() {
    if (!IsActive || IsDestroyed) return;
    // Read before the move, because the arrival test needs both ends of the step. At velocity 10 a
    // frame of 0.5 s covers 5 units: a destination 3 ahead ends up 2 behind, yet its distance to
    // the segment is 0 and the shot arrives.
    const platform::Vector3 from = transform()->position();
    Move(platform::Time::deltaTime());
    if (DistanceToSegment(Destination, from, transform()->position()) <= ARRIVAL_DISTANCE)
        DestroySelf();
}

void CharacterProjectile::OnCollisionEnter(const platform::Collision& collision) {
    // Shots fired together leave from one point: they pass through each other.
    platform::GameObject* touched = collision.gameObject();
    if (IsDestroyed || (touched && touched->GetComponent<CharacterProjectile>())) return;
    CollisionActions(collision);
}

void CharacterProjectile::CollisionActions(const platform::Collision& collision) {
    platform::GameObject* touched = collision.gameObject();
    auto* enemy = touched ? touched->GetComponent<PlexaRunnerEngine::EnemyController>() : nullptr;
    if (!enemy) return;
    enemy->ShootCollided();
    DestroySelf();
}

void CharacterProjectile::DestroySelf() {
    if (IsDestroyed) return;
    // Set first, since the object can still receive calls until it is removed; a second pass would
    // spawn another impact.
    IsDestroyed = true;
    IsActive = false;
    if (ImpactParticles) {
        platform::ParticleSystem* impact = platform::Object::Instantiate(ImpactParticles.Get());
        impact->transform()->SetPosition(transform()->position());
        impact->gameObject()->SetActive(true);
        impact->Play(true);
        // The impact lives out its particles and goes.
        const auto& main = impact->main();
        // The wait covers a particle born at the very end: a duration of 1 s and a lifetime of 0.5
        // s remove the impact after 1.5 s. A looping effect gets no timed removal here.
        if (!main.loop)
            platform::Object::Destroy(impact->gameObject(), main.duration + main.startLifetime);
    }
    platform::Object::Destroy(gameObject());
}

void CharacterProjectile::SetActive(bool active) {
    // Done whatever `active` is, and a destination already set is kept. From the origin, with the
    // default direction and distance, it becomes (0, 0, 25).
    if (Destination == platform::Vector3(0.f))
        SetDestination(transform()->position() + MoveDirection * ShootDistance);
    IsActive = active;
}

void CharacterProjectile::SetDestination(platform::Vector3 newDestination) {
    Destination = newDestination;
    const platform::Vector3 towards = newDestination - transform()->position();
    // A destination at the shot's own position gives no direction to normalize, so the old one
    // stays.
    if (newDestination != platform::Vector3(0.f) && glm::length2(towards) > 0.f)
        SetMoveDirection(glm::normalize(towards));
}

// Stored as given, not normalized: a vector of length 2 doubles the speed in `Move` and the
// distance `SetActive` derives. The destination is not recomputed.
void CharacterProjectile::SetMoveDirection(platform::Vector3 newMoveDirection) {
    MoveDirection = newMoveDirection;
}

void CharacterProjectile::Move(float deltaTime) {
    platform::Transform* own = transform();
    own->SetPosition(own->position() + MoveDirection * Velocity * deltaTime);
}

// Null as soon as one link is missing: the player manager, its hero controller or the detector.
VortaEnemyDetector* CharacterProjectile::HeroDetector() {
    PlexaRunnerEngine::PlayerManager* players = PlexaRunnerEngine::PlayerManager::Instance();
    PlexaRunnerEngine::PlayerController* hero = players ? players->PlayerController() : nullptr;
    return hero ? PlexaRunnerEngine::GameObjectUtils::GetComponentInHierarchy<VortaEnemyDetector>(
                      hero->gameObject(), true, true)
                : nullptr;
}

}  // namespace Vorta
