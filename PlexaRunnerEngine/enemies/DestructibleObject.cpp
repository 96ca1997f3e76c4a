/*
 * Gives destructible objects their lane, their destruction effect and sound, and the events that
 * report what became of them. DestroyObject only shows and plays the effects: it neither raises
 * OnDied nor removes the object, so callers do those steps themselves.
 */
#include "PlexaRunnerEngine/enemies/DestructibleObject.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Mathf.h"

PLATFORM_REGISTER(PlexaRunnerEngine::DestructibleObject, "PlexaRunnerEngine.DestructibleObject") {
    using PlexaRunnerEngine::DestructibleObject;
    type.Field("ScorePerDefeated", &DestructibleObject::ScorePerDefeated);
    type.Field("ScorePerAvoided", &DestructibleObject::ScorePerAvoided);
    type.Field("DestructionSFX", &DestructibleObject::DestructionSFX);
    type.Field("DestructionParticle", &DestructibleObject::DestructionParticle);
    type.Field("DestructionParticleContainer", &DestructibleObject::DestructionParticleContainer);
    type.Field("AttackPosition", &DestructibleObject::AttackPosition);
}

namespace PlexaRunnerEngine {

// Shared by all destructible objects; listeners tell them apart by the pointer each event passes.
platform::Event<DestructibleObject*> DestructibleObject::OnDied;
platform::Event<DestructibleObject*> DestructibleObject::OnAvoided;
platform::Event<DestructibleObject*> DestructibleObject::OnStateLocked;

int DestructibleObject::GetActualLane() {
    const platform::Transform* point = AttackPosition ? AttackPosition.Get() : transform();
    // Integer division drops the fraction: x 7.4 rounds to 7, 7 / 3 gives 2, and the lane is 1.
    return platform::Mathf::RoundToInt(point->position().x) / 3 - 1;
}

void DestructibleObject::DestroyObject() {
    if (DestructionParticle) {
        auto* effect = platform::Object::Instantiate(DestructionParticle.Get());
        auto* placed = effect->transform();
        // Without a parent the effect does not depend on this object, which may be gone before it
        // has finished playing.
        placed->SetParent(nullptr);
        placed->SetPositionAndRotation(DestructionParticleContainer
                                           ? DestructionParticleContainer->position()
                                           : transform()->position() + DestructionOffset(),
                                       platform::Quaternion(1.f, 0.f, 0.f, 0.f));
        // Switched on only once it is in place, so an effect authored inactive plays, and does so
        // at the right spot.
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
    // The manager is looked up only when there is a clip to play; a missing manager means no
    // sound.
    GameManager* game = DestructionSFX ? GameManager::Instance() : nullptr;
    if (auto* sounds = game ? game->SoundManager() : nullptr)
        sounds->PlaySound(DestructionSFX.Get());
}

platform::Vector3 DestructibleObject::DestructionOffset() const {
    // Without a config the effect appears at the object's own position.
    if (!Config) return platform::Vector3();
    const float side = transform()->rotation().x >= 0.f ? 1.f : -1.f;
    return platform::Vector3(side * float(Config->MinWidth / 2), float(Config->MinHeight / 2),
                             float(Config->MinLength / 2));
}

void DestructibleObject::NotifyDied() {
    OnDied.Raise(this);
}

void DestructibleObject::LockState(bool lockState) {
    // Set before the event so that listeners read the new value; the event is raised for unlocking
    // too, and when nothing changed.
    isStateLocked = lockState;
    OnStateLocked.Raise(this);
}

void DestructibleObject::NotifyAvoided() {
    OnAvoided.Raise(this);
}

}  // namespace PlexaRunnerEngine
