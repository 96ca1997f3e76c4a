#pragma once

#include "PlexaRunnerEngine/hero/CollisionReceiver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/physics/ControllerColliderHit.h"

namespace PlexaRunnerEngine {

class ModuleObject;

// A receiver that announces the contacts it receives on an event of its own.
class CollisionDetector : public CollisionReceiver {
    PLATFORM_TYPE(CollisionDetector, CollisionReceiver)

  public:
    static platform::Event<const platform::ControllerColliderHit&> OnCollisionDetected;

    // Announce only contacts whose touched object is the hero himself.
    bool NotifyPlayerOnly = false;
    platform::Ref<PlexaRunnerEngine::ModuleObject> ModuleObject;

    void Collide(const platform::ControllerColliderHit& hit) override;
    using CollisionReceiver::Collide;
    virtual void Init() { GetModuleObject(); }
    void OnEnable() override { Init(); }
    virtual void NotifyCollision(const platform::ControllerColliderHit& hit);
    virtual bool CheckNotify(platform::GameObject* touched);
    virtual void GetModuleObject();
};

}  // namespace PlexaRunnerEngine
