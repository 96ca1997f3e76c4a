#pragma once

#include <string>

#include "game/track/SpecialActions.h"

namespace Vorta {

// Level 2's start: the hero runs as an alien from the first metre, with a team of the
// action's alien and two fixed ones, and only the centre slot offered.
class SpecialActionsInitLevel002 : public SpecialActions {
    PLATFORM_TYPE(SpecialActionsInitLevel002, SpecialActions)

  public:
    static constexpr const char* SECOND_ALIEN = "Quadrox";
    static constexpr const char* THIRD_ALIEN = "Crystallor";

    std::string AlienToTansform;
    // Seconds added to the first transformation.
    float AditionalTransformationTime = 0.f;

    void StartLevelAction() override;
};

}  // namespace Vorta
