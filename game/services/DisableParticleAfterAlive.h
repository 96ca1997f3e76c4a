#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// Switches an effect's object off (or destroys it) once its particles have died out: its own
// system with its children, or, without one, the first system below it that has. Deactivate
// stops the emission so that the effect runs out and then goes.
class DisableParticleAfterAlive : public platform::Behaviour {
    PLATFORM_TYPE(DisableParticleAfterAlive, platform::Behaviour)

  public:
    // Destroys the object instead of only deactivating it.
    bool destroy = false;

    platform::Ref<platform::ParticleSystem> currentParticle;
    std::vector<platform::Ref<platform::ParticleSystem>> childPartciles;
    bool deactivating = false;

    void Start() override;
    void Update() override;
    void Deactivate();

  private:
    bool HasDied() const;
};

}  // namespace Vorta
