#pragma once

#include "PlexaRunnerEngine/enemies/DestructibleObject.h"

namespace Vorta {

// A machine's breakable part: after the hero's contact switched its collider off, it comes back
// shortly, so that the merging alien's move can still meet it.
class VortaDestructibleObject : public PlexaRunnerEngine::DestructibleObject {
    PLATFORM_TYPE(VortaDestructibleObject, PlexaRunnerEngine::DestructibleObject)

  public:
    static constexpr float REACTIVATE_DELAY = 0.5f;

    void Collide(const platform::ControllerColliderHit& hit) override;
    using PlexaRunnerEngine::DestructibleObject::Collide;
    // The collider on again exactly while this component is enabled.
    virtual void ReactivateCollider();
};

}  // namespace Vorta
