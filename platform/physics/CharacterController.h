#pragma once

#include "platform/math/MathTypes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionFlags.h"

namespace platform {

// An upright capsule moved only by Move: it slides along solid colliders (triggers never block),
// climbs steps up to stepOffset and slopes up to slopeLimit, and keeps skinWidth clear of what it
// rests against. The transform's rotation does not turn it. Setting the transform's position
// moves it there; changed settings apply from the next Move.
class CharacterController : public Collider {
    PLATFORM_TYPE(CharacterController, Collider)

    // Moves by `motion` (world space) and reports where it touched. During the move, each
    // collider it touched is reported once to OnControllerColliderHit of every component of
    // its object, and the triggers it entered get their enter.
    CollisionFlags Move(Vector3 motion);

    bool isGrounded() const {
        return (collisionFlags_ & CollisionFlags::Below) != CollisionFlags::None;
    }
    // The last move's flags.
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    // What the last move achieved, per second of the time step it was made in.
    Vector3 velocity() const { return velocity_; }

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float height() const { return height_; }
    void SetHeight(float height);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float skinWidth);
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float stepOffset);
    // Degrees from the horizontal.
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float slopeLimit);

    WorldShape WorldGeometry() const override;

  private:
    friend struct PhysicsFields;

    Vector3 center_{0.f};
    float height_ = 2.f;
    float radius_ = 0.5f;
    float skinWidth_ = 0.08f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.f;
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_{0.f};
};

}  // namespace platform
