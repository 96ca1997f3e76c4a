#pragma once

#include <vector>

#include "game/aliens/RageCharacterSkill.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// The tiny alien's skill: the rage's look and sound without its protection, and while the
// skill is in use or cooling down a hidden coin pack dropped on the floor under the running
// hero at intervals.
class MicronisCharacterSkill : public RageCharacterSkill {
    PLATFORM_TYPE(MicronisCharacterSkill, RageCharacterSkill)

  public:
    static constexpr const char* HIDDENBOX_PACK_PATH =
        "ModuleObjects/Collectibles/MO_HiddenCoinPack";
    static constexpr float kRayLength = 15.f;

    // Where the ray down starts, from the hero: the first entry only; none casts from the hero.
    std::vector<platform::Vector3> RayOffsets;
    float TimeBetweenGenerations = 3.f;
    // Packs go only on floors less than this far below (or above) the hero.
    float MaxHeightToInstantiateBags = 3.f;
    // Seconds since the last pack; kept by a check that places none.
    float CounterBetweenGenerations = 0.f;

    void LateUpdate() override;
    // The rage's particles and the character's own skill particles.
    void ActivateParticles(bool activate) override;
    // The run restarted and the effects switched; the defence and the speed are left alone.
    void SetRageActive(bool value) override;
    virtual void CheckForSuitablePlaceToInstantiatePack();
};

}  // namespace Vorta
