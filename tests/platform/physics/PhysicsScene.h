#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {

// Records the physics messages its object receives, as "<Message>:<other object>" ("null" for a
// destroyed other), and keeps the controller hits and collisions.
class PhysicsRecorder : public Behaviour {
    PLATFORM_TYPE(PhysicsRecorder, Behaviour)

    void OnTriggerEnter(Collider* other) override { Record("TriggerEnter", other); }
    void OnTriggerStay(Collider* other) override { Record("TriggerStay", other); }
    void OnTriggerExit(Collider* other) override { Record("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { Keep("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Keep("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Keep("CollisionExit", c); }
    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
        hits.push_back(hit);
        if (onHit) onHit(hit);
    }

    // The events without stays, which repeat every step.
    std::vector<std::string> Changes() const;
    int Count(const std::string& event) const;

    std::vector<std::string> events;
    std::vector<ControllerColliderHit> hits;
    std::vector<Collision> collisions;
    std::function<void(const ControllerColliderHit&)> onHit;

  private:
    void Record(const std::string& message, Collider* other);
    void Keep(const std::string& message, const Collision& collision);
};

// Builders for the scenes the physics tests run in.
class PhysicsScene : public TestWorld {
  public:
    // Frames as long as physics steps, so each frame runs exactly one.
    PhysicsScene();
    // A box collider `size` big centred at `center`, turned by `euler` degrees.
    GameObject* Box(const std::string& name, Vector3 center, Vector3 size,
                    Vector3 euler = Vector3(0.f), bool trigger = false);
    // A floor whose top is at y = 0, spanning [zFrom, zTo] and 10 wide.
    GameObject* Floor(const std::string& name, float zFrom, float zTo, float top = 0.f);
    // The hero: a 2 m capsule of radius 0.5 standing on its transform's position, recording.
    CharacterController* Hero(Vector3 position);
    // Steps whole frames until `steps` more physics steps have run.
    void StepPhysics(int steps = 1);
};

}  // namespace platform::testing
