#pragma once

#include <vector>

#include "game/aliens/AreaCharacterProjectile.h"

namespace Vorta {

class VortaTNTBarrelModuleObject;

// The fire alien's fireball: an area projectile that also sets off explosive barrels. A barrel
// touched blows up, then every barrel in range not already blowing up, and the camera shakes
// once; the barrels set off hurt nobody and set off no others.
class PyrokinFireBallProjectile : public AreaCharacterProjectile {
    PLATFORM_TYPE(PyrokinFireBallProjectile, AreaCharacterProjectile)

  public:
    static constexpr const char* BARREL_LAYER = "Barrel";

    void CollisionActions(const platform::Collision& collision) override;
    virtual void DetectAndDestroyTNT();
    // None without the hero's detector.
    virtual std::vector<VortaTNTBarrelModuleObject*> GetTNTInArea();
};

}  // namespace Vorta
