#pragma once

#include "PlexaRunnerEngine/track/Collectible.h"
#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {

// A coin: collected by the hero's touch, then gone.
class Coin : public Collectible {
    PLATFORM_TYPE(Coin, Collectible)

    // Euler degrees.
    platform::Vector3 Rotation{};

    using Collectible::Collide;
    void Collide(platform::Collider* collider) override;
    void Collect() override;
};

}  // namespace PlexaRunnerEngine
