#include "game/ui/menus/ExperienceFill.h"

#include <algorithm>

namespace Vorta {

bool ExperienceFill::Grow(platform::Image* bar, float step, float end) {
    if (!bar || bar->fillAmount() >= std::min(end, 1.f)) return false;
    bar->SetFillAmount(std::min(bar->fillAmount() + step, end));
    return true;
}

}  // namespace Vorta
