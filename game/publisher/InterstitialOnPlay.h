#pragma once

#include "platform/core/Behaviour.h"

namespace Vorta {

// Asks for an interstitial when its scene starts, with the shared counters reloaded.
class InterstitialOnPlay : public platform::Behaviour {
    PLATFORM_TYPE(InterstitialOnPlay, platform::Behaviour)

  public:
    void Start() override;
};

}  // namespace Vorta
