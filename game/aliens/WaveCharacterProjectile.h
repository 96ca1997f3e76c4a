#pragma once

#include "game/aliens/CharacterProjectile.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/Collider.h"

namespace Vorta {

// A wave along the ground: level over floor and ramp pieces, sinking at `FallSpeed` times its
// speed where none lies within a unit below. It passes through what it meets (its trigger
// volume): gates act for the current alien, each enemy takes one hit, boxes break. Contacts
// are ignored, the destination only sets its heading, and it ends after `LifeTime` seconds
// (0, unset: in its first frame). Its sound, when set, plays as it is created.
class WaveCharacterProjectile : public CharacterProjectile {
    PLATFORM_TYPE(WaveCharacterProjectile, CharacterProjectile)

  public:
    static constexpr float GROUND_PROBE = 1.f;

    float LifeTime = 0.f;
    float FallSpeed = 0.3f;
    platform::Ref<platform::AudioClip> SFX;
    float CurrentLifeTime = 0.f;

    void Awake() override;
    void Update() override;
    void CollisionActions(const platform::Collision& collision) override;
    void SetActive(bool active) override;
    void OnTriggerEnter(platform::Collider* other) override;
    virtual void ColliderActions(platform::Collider* other);

  protected:
    // An enemy on the object takes one hit, else a box on it breaks.
    static void HitOrBreak(platform::GameObject* entered);

  private:
    bool OverGround() const;
};

}  // namespace Vorta
