#pragma once

#include <string>

#include "game/aliens/VortaGameCharacter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"
#include "platform/math/MathTypes.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

class VortaMechlinTransformableObject;

// The merging alien: it shows one of two bodies, the human one or the liquid one it flows
// into machines with, and remembers the form of the machine it last touched.
class MechlinGameCharacter : public VortaGameCharacter {
    PLATFORM_TYPE(MechlinGameCharacter, VortaGameCharacter)

  public:
    static constexpr const char* MECHLIN_ID = "Mechlin";

    std::string ObjectToTransformId;
    platform::Ref<platform::GameObject> LiquidForm;
    platform::Ref<platform::GameObject> HumanForm;
    // Played at each change of body.
    platform::Ref<platform::ParticleSystem> TransformParticle;
    // The liquid body's authored scale, taken at Init.
    platform::Vector3 defaultLiquidScale{1.f, 1.f, 1.f};

    void Init() override;
    void CollisionWithGate(GateModuleObject* gate) override;
    virtual void SetObjectToTransform(VortaMechlinTransformableObject* machine);
    // The liquid body, `delay` seconds from now; a non-zero `scale` resizes it at once.
    virtual void LiquidTransform(float delay, platform::Vector3 scale);
    // The human body back at once; a liquid change still waiting is called off, so that a move
    // shorter than its delay does not leave the alien liquid.
    virtual void HumanTransform();
    // A copy of `particle` at the effect point, left where it is with `unparent`.
    void InstantiateTansformParticle(platform::ParticleSystem* particle, bool unparent);

  private:
    platform::Routine ChangeToLiquid(float delay);

    platform::RoutineHandle liquidChange_;
};

}  // namespace Vorta
