#pragma once

#include "PlexaRunnerEngine/track/Coin.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/loop/Event.h"

namespace Vorta {

// The game's coin: spins, starts turned by its depth so a row of coins is staggered, and flies
// to a target once a magnet or a broken box sends it.
class VortaCoin : public PlexaRunnerEngine::Coin {
    PLATFORM_TYPE(VortaCoin, PlexaRunnerEngine::Coin)

  public:
    static platform::Event<> OnCoinCollected;

    bool CoinMagnetAffected = false;
    // Growth of the flight's step, per second.
    float MoveSpeed = 10.f;
    // Degrees about the up axis, per frame.
    float RotationSpeed = 3.f;
    // Start angle per unit of track depth.
    float MinDegreesBetweenCoins = 10.f;
    platform::Ref<platform::Transform> Targetposition;
    // The flight's current step, per frame.
    float Speed = 0.f;

    void Awake() override;
    void Collect() override;
    void Update() override;
    virtual void MoveToPosition(platform::Transform* target);
};

}  // namespace Vorta
