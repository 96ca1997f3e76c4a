#pragma once

#include "platform/core/Component.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/WorldShape.h"

namespace platform {

class Rigidbody;

// The base of every collision shape. A collider takes part in physics while it is enabled on an
// active object: queries find it, a solid one blocks character controllers, a trigger reports
// what enters it. It follows its transform at once.
class Collider : public Component {
    PLATFORM_TYPE(Collider, Component)

    ~Collider() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }
    // The world-space box around the shape, from the transform as it is now.
    Bounds bounds() const;
    // The rigidbody on this object or on the nearest parent that has one.
    Rigidbody* attachedRigidbody() const;

    // The shape placed by the transform as it is now.
    virtual WorldShape WorldGeometry() const = 0;

    bool IsEnabledSelf() const override { return enabled_; }
    bool ReceivesUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Shape setters call this so that the physics index reads the shape again.
    void ShapeChanged();

  private:
    friend struct PhysicsFields;
    friend class PhysicsSystem;

    bool enabled_ = true;
    bool isTrigger_ = false;
    // Where the physics system keeps it; -1 while it takes no part.
    int slot_ = -1;
};

}  // namespace platform
