#pragma once

#include "platform/ui/Image.h"

namespace Vorta {

// The arithmetic the alien and device portraits share: the share of a level's experience a
// player holds, and the step of a growing bar. No player record counts as 1000 experience;
// a level asking for nothing (or less) asks for 1.
class ExperienceFill {
  public:
    ExperienceFill() = delete;

    static constexpr float NO_PLAYER_EXP = 1000.f;

    static float Need(float expToNextLevel) { return expToNextLevel > 0.f ? expToNextLevel : 1.f; }
    // (exp - offset) / need, not held to 0..1.
    static float Share(float exp, float need, float offset) { return exp / need - offset / need; }
    // Grows the bar by `step` up to `end`; false once it is there (or without a bar).
    static bool Grow(platform::Image* bar, float step, float end);
};

}  // namespace Vorta
