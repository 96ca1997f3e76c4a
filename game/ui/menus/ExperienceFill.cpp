/*
 * Computes where an experience bar starts and ends for a gain, then moves it there one step per
 * call.
 */
#include "game/ui/menus/ExperienceFill.h"

#include <algorithm>

namespace Vorta {

ExperienceFill::Gain ExperienceFill::StartGain(platform::Image* bar, platform::Image* second,
                                               bool atLastLevel, float exp, float need, float gain,
                                               float& startFill, float& endFill) {
    if (atLastLevel) {
        if (bar) bar->SetFillAmount(1.f);
        return Gain::Full;
    }
    if (gain <= 0.f) return Gain::None;
    // With 300 of 400 experience after a gain of 100, the start is 0.5 and the end 0.75.
    startFill = Share(exp, need, gain);
    endFill = Share(exp, need, 0.f);
    for (platform::Image* image : {second, bar})
        if (image) image->SetFillAmount(startFill);
    return Gain::Growing;
}

bool ExperienceFill::Grow(platform::Image* bar, float step, float end) {
    // An end above 1, such as 1.25, counts as reached once the fill is 1.
    if (!bar || bar->fillAmount() >= std::min(end, 1.f)) return false;
    bar->SetFillAmount(std::min(bar->fillAmount() + step, end));
    return true;
}

}  // namespace Vorta
