#pragma once

#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/loop/Event.h"
#include "platform/render/ParticleSystem.h"

namespace PlexaRunnerEngine {

// Base of enemies and breakable boxes: what the hero scores for destroying or dodging it.
class DestructibleObject : public ModuleObject {
    PLATFORM_TYPE(DestructibleObject, ModuleObject)

    static platform::Event<DestructibleObject*> OnDied;
    static platform::Event<DestructibleObject*> OnAvoided;
    static platform::Event<DestructibleObject*> OnStateLocked;

    float ScorePerDefeated = 150.f;
    float ScorePerAvoided = 90.f;
    platform::Ref<platform::AudioClip> DestructionSFX;
    platform::Ref<platform::ParticleSystem> DestructionParticle;
    // Where the destruction effect, and a defeat's floating score, appear.
    platform::Ref<platform::Transform> DestructionParticleContainer;
    platform::Ref<platform::Transform> AttackPosition;
    bool isStateLocked = false;

    // Enemies and boxes decide what a hit does.
    virtual void GetHurt(int /*attack*/, bool /*applyPushIfPossible*/) {}
    // The lane the hero would meet it in, from its attack point (its own position without one):
    // lanes are three units wide, the first one starting at x 3.
    virtual int GetActualLane();
    // What the object does when a contact destroys it, before its object goes.
    virtual void DestroyObject();
    virtual void NotifyDied();
    virtual void LockState(bool lockState);
    virtual void NotifyAvoided();
    virtual void ShootCollided() {}

  private:
    // From the object's position to the middle of its track footprint, mirrored by its turn.
    platform::Vector3 DestructionOffset() const;
};

}  // namespace PlexaRunnerEngine
