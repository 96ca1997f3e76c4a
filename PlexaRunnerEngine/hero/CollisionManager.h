#pragma once

#include "platform/core/Behaviour.h"
#include "platform/loop/Event.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ControllerColliderHit.h"

namespace PlexaRunnerEngine {

class CollisionReceiver;

// On the hero: lets every receiver of what the hero touched react, then announces each
// receiver's contact with its receiver type.
class CollisionManager : public platform::Behaviour {
    PLATFORM_TYPE(CollisionManager, platform::Behaviour)

  public:
    static platform::Event<int, const platform::ControllerColliderHit&> OnCollisionDetected;
    static platform::Event<int, CollisionReceiver*> OnTriggerDetected;

    virtual void Init() {}
    void OnEnable() override;
    void OnDisable() override { UnBindEvents(); }
    virtual void BindEvents() {}
    virtual void UnBindEvents() {}
    void OnControllerColliderHit(const platform::ControllerColliderHit& hit) override;
    void OnTriggerEnter(platform::Collider* other) override;
    virtual void NotifyCollisionToCollisionReceiver(const platform::ControllerColliderHit& hit);
    virtual void NotifyCollisionToTrigger(platform::Collider* shape);
};

}  // namespace PlexaRunnerEngine
