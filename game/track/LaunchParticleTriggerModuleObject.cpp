/*
 * Starts the effect on the trigger, then uses ParticleTime itself as the countdown to the object's
 * destruction. Launched gates that countdown, so it runs only after a launch with AutoDestroy set
 * and an effect present.
 */
#include "game/track/LaunchParticleTriggerModuleObject.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::LaunchParticleTriggerModuleObject,
                  "Vorta.LaunchParticleTriggerModuleObject") {
    using Vorta::LaunchParticleTriggerModuleObject;
    type.Field("Particle", &LaunchParticleTriggerModuleObject::Particle);
    type.Field("AutoDestroy", &LaunchParticleTriggerModuleObject::AutoDestroy);
    type.Field("ParticleTime", &LaunchParticleTriggerModuleObject::ParticleTime);
    type.Field("Launched", &LaunchParticleTriggerModuleObject::Launched);
}

namespace Vorta {

void LaunchParticleTriggerModuleObject::LaunchTrigger() {
    if (!Particle) return;
    Particle->Play(true);
    if (AutoDestroy) Launched = true;
}

void LaunchParticleTriggerModuleObject::Update() {
    if (!Launched) return;
    // From 0.5 s with frames of 0.2 s the object goes on the third frame; a time of 0 ends on the
    // first.
    ParticleTime -= platform::Time::deltaTime();
    if (ParticleTime > 0.f) return;
    Launched = false;
    platform::Object::Destroy(gameObject());
}

}  // namespace Vorta
