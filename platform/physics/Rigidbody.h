#pragma once

#include "platform/core/Component.h"
#include "platform/math/MathTypes.h"

namespace platform {

// Makes the colliders of its object and of the objects below it one body. Bodies are not
// simulated here: every body, kinematic or not, is moved by its transform; what a body changes
// is which pairs report triggers and contacts, and its velocity (measured between physics
// steps) goes into the contacts it makes.
class Rigidbody : public Component {
    PLATFORM_TYPE(Rigidbody, Component)

    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic) { isKinematic_ = isKinematic; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity) { useGravity_ = useGravity; }

    bool ReceivesUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend struct PhysicsFields;
    friend class PhysicsSystem;

    bool isKinematic_ = false;
    bool useGravity_ = true;
    // Measured by the physics system at each step.
    Vector3 lastPosition_{0.f};
    bool measured_ = false;
    Vector3 velocity_{0.f};
};

}  // namespace platform
