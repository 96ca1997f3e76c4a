#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"
#include "platform/physics/Collision.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

class VortaEnemyDetector;

// A shot of the hero's: once switched on it flies straight at `Velocity` towards its
// destination (`ShootDistance` ahead when it has none), hits the first enemy it touches and
// ends there or on arrival, leaving its impact particles. Other contacts let it fly on. It ends
// once: after `DestroySelf` it neither moves nor answers contacts until the engine removes it.
// It belongs to no skill or character and outlives both.
class CharacterProjectile : public platform::Behaviour {
    PLATFORM_TYPE(CharacterProjectile, platform::Behaviour)

  public:
    static constexpr float ARRIVAL_DISTANCE = 0.5f;

    float Velocity = 10.f;
    // Flight when no destination is given.
    float ShootDistance = 25.f;
    // A template played where the projectile ends; none: it just vanishes.
    platform::Ref<platform::ParticleSystem> ImpactParticles;
    platform::Vector3 MoveDirection{0.f, 0.f, 1.f};
    // The zero vector means none.
    platform::Vector3 Destination{0.f};
    bool IsActive = false;
    // Set by the first `DestroySelf`.
    bool IsDestroyed = false;

    // Moves while active; ends when the step reaches or passes within the arrival distance of
    // the destination, so that a long frame cannot carry it by for ever.
    void Update() override;
    // Another hero projectile is no contact.
    void OnCollisionEnter(const platform::Collision& collision) override;
    // An enemy touched takes one projectile hit and the projectile ends.
    virtual void CollisionActions(const platform::Collision& collision);
    virtual void DestroySelf();
    // Without a destination, the one `ShootDistance` along the current direction is taken.
    virtual void SetActive(bool active);
    // A non-zero destination turns the projectile towards it.
    virtual void SetDestination(platform::Vector3 newDestination);
    virtual void SetMoveDirection(platform::Vector3 newMoveDirection);

  protected:
    void Move(float deltaTime);
    // The hero's enemy detector, on the hero controller's object, its children or parents.
    static VortaEnemyDetector* HeroDetector();
};

}  // namespace Vorta
