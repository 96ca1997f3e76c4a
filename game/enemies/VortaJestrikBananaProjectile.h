#pragma once

#include "game/enemies/VortaJestrikProjectile.h"

namespace Vorta {

// A peel left lying where it was thrown: it never moves nor expires; only a contact removes it.
class VortaJestrikBananaProjectile : public VortaJestrikProjectile {
    PLATFORM_TYPE(VortaJestrikBananaProjectile, VortaJestrikProjectile)

  public:
    void Update() override {}
};

}  // namespace Vorta
