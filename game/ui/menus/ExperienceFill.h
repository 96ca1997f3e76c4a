#pragma once

#include "platform/ui/Image.h"

namespace Vorta {

// The arithmetic the alien and device portraits and their gain pop-ins share: the share of a
// level's experience a player holds, the start of a gain's fill and the step of a growing bar.
// No player record counts as 1000 experience; a level asking for nothing (or less) asks for 1.
// Missing images are skipped.
class ExperienceFill {
  public:
    ExperienceFill() = delete;

    static constexpr float NO_PLAYER_EXP = 1000.f;

    enum class Gain { None, Full, Growing };

    static float Need(float expToNextLevel) { return expToNextLevel > 0.f ? expToNextLevel : 1.f; }
    // (exp - offset) / need, not held to 0..1.
    static float Share(float exp, float need, float offset) { return exp / need - offset / need; }
    // At the last level `bar` is full (Full). Otherwise a positive gain sets both images to the
    // share held before it and the range from there to the share held now (Growing); no gain
    // leaves everything as it is (None).
    static Gain StartGain(platform::Image* bar, platform::Image* second, bool atLastLevel,
                          float exp, float need, float gain, float& startFill, float& endFill);
    // Grows the bar by `step` up to `end`; false once it is there (or without a bar).
    static bool Grow(platform::Image* bar, float step, float end);
};

}  // namespace Vorta
