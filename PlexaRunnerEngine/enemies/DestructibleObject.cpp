#include "PlexaRunnerEngine/enemies/DestructibleObject.h"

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

platform::Event<DestructibleObject*> DestructibleObject::OnDied;
platform::Event<DestructibleObject*> DestructibleObject::OnAvoided;
platform::Event<DestructibleObject*> DestructibleObject::OnStateLocked;

int DestructibleObject::GetActualLane() {
    const platform::Transform* point = AttackPosition ? AttackPosition.Get() : transform();
    return platform::Mathf::RoundToInt(point->position().x) / 3 - 1;
}

void DestructibleObject::NotifyDied() {
    OnDied.Raise(this);
}

void DestructibleObject::LockState(bool lockState) {
    isStateLocked = lockState;
    OnStateLocked.Raise(this);
}

void DestructibleObject::NotifyAvoided() {
    OnAvoided.Raise(this);
}

}  // namespace PlexaRunnerEngine
