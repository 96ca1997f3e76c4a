#pragma once

#include "PlexaRunnerEngine/characters/GameBooster.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// Pulls the coins that enter its volume towards the hero for the record's time.
class CoinMagnetBooster : public PlexaRunnerEngine::GameBooster {
    PLATFORM_TYPE(CoinMagnetBooster, PlexaRunnerEngine::GameBooster)

  public:
    static constexpr const char* COIN_LAYER_NAME = "Coin";

    float Duration = 0.f;
    bool isActive = false;
    float Counter = 0.f;
    // Zero keeps the template's own volume.
    platform::Vector3 DefaultColliderSize{0.f};

    void Init() override;
    void UseBooster() override;
    void DisableBooster() override;
    // Rides on the hero himself, whatever form he takes.
    virtual void SetLocalPosition();
    void Update() override;
    void OnTriggerEnter(platform::Collider* other) override;
};

}  // namespace Vorta
