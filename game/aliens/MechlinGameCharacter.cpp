/*
 * Swaps the alien between two bodies by activating one object and deactivating the other, with a
 * burst of particles at the swap. LiquidTransform resizes the liquid body and leaves the swap to a
 * delayed routine, while HumanTransform cancels that routine and swaps back at once. Both share
 * the routine's handle and the scale that Init records, so Init has to run before the first
 * resize.
 */
#include "game/aliens/MechlinGameCharacter.h"

#include "game/aliens/VortaMechlinTransformableObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vectors.h"

PLATFORM_REGISTER(Vorta::MechlinGameCharacter, "Vorta.MechlinGameCharacter") {
    using Vorta::MechlinGameCharacter;
    type.Field("ObjectToTransformId", &MechlinGameCharacter::ObjectToTransformId);
    type.Field("LiquidForm", &MechlinGameCharacter::LiquidForm);
    type.Field("HumanForm", &MechlinGameCharacter::HumanForm);
    type.Field("TransformParticle", &MechlinGameCharacter::TransformParticle);
}

namespace Vorta {

void MechlinGameCharacter::Init() {
    VortaGameCharacter::Init();
    if (LiquidForm) defaultLiquidScale = LiquidForm->transform()->localScale();
}

void MechlinGameCharacter::CollisionWithGate(GateModuleObject* /*gate*/) {
    HumanTransform();
}

void MechlinGameCharacter::SetObjectToTransform(VortaMechlinTransformableObject* machine) {
    // A null machine leaves the last id in place.
    if (machine) ObjectToTransformId = machine->MechlinTransformationId;
}

void MechlinGameCharacter::InstantiateTansformParticle(platform::ParticleSystem* particle,
                                                       bool unparent) {
    if (!particle) return;
    platform::Transform* emitter = ParticleEmitter ? ParticleEmitter.Get() : transform();
    platform::ParticleSystem* copy =
        platform::Object::Instantiate(particle, emitter->position(), platform::Identity);
    copy->transform()->SetLocalScale(emitter->localScale());
    if (!unparent) copy->transform()->SetParent(transform());
    copy->Play();
    // A one-off effect goes once it is spent.
    const auto& main = copy->main();
    // The last particle can be born as the emission ends, so its lifetime is added: a duration of
    // 2 and a start lifetime of 0.5 give 2.5 seconds.
    if (!main.loop)
        platform::Object::Destroy(copy->gameObject(), main.duration + main.startLifetime);
}

void MechlinGameCharacter::LiquidTransform(float delay, platform::Vector3 scale) {
    if (!LiquidForm) return;
    // Zero means "keep the present scale", not the authored one.
    if (scale != platform::Zero) LiquidForm->transform()->SetLocalScale(scale);
    // At most one change waits at a time; a new call starts the delay afresh.
    StopRoutine(liquidChange_);
    liquidChange_ = StartRoutine(ChangeToLiquid(delay));
}

platform::Routine MechlinGameCharacter::ChangeToLiquid(float delay) {
    co_await platform::WaitForSeconds{delay};
    // Checked again because the body can be gone after the wait.
    if (!LiquidForm) co_return;
    InstantiateTansformParticle(TransformParticle.Get(), false);
    LiquidForm->SetActive(true);
    if (HumanForm) HumanForm->SetActive(false);
}

void MechlinGameCharacter::HumanTransform() {
    StopRoutine(liquidChange_);
    InstantiateTansformParticle(TransformParticle.Get(), false);
    if (LiquidForm) {
        // Undoes any resize, so that the next liquid change with a zero scale starts from the
        // authored size.
        LiquidForm->transform()->SetLocalScale(defaultLiquidScale);
        LiquidForm->SetActive(false);
    }
    if (HumanForm) HumanForm->SetActive(true);
}

}  // namespace Vorta
