#pragma once

#include "game/aliens/RageCharacterSkill.h"
#include "platform/loop/Event.h"

namespace Vorta {

// The merging alien's rage: the hero breaks what he runs into and the machines light up, but
// unlike the other rages nothing stops hurting him.
class MechlinCharacterSkill : public RageCharacterSkill {
    PLATFORM_TYPE(MechlinCharacterSkill, RageCharacterSkill)

  public:
    static platform::Event<> OnMechlinSkillActivated;

    // The machines hear of it first, then the rage's particles.
    void ActivateParticles(bool activate) override;
    // Only the flag that breaks collided objects changes; the rest of the defence stays.
    void SetRageActive(bool value) override;
};

}  // namespace Vorta
