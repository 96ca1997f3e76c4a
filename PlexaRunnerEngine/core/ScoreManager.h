#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace PlexaRunnerEngine {

class Collectible;
class DestructibleObject;

// Counts what one run earns: score, coins and collectibles, with a combo multiplier that grows
// while the hero keeps defeating or dodging enemies and falls back after a quiet spell.
class ScoreManager : public platform::Behaviour {
    PLATFORM_TYPE(ScoreManager, platform::Behaviour)

  public:
    using CollectibleList = std::vector<platform::Ref<Collectible>>;

    static platform::Event<float> OnScoreUpdated;
    static platform::Event<float> OnCoinsUpdated;
    static platform::Event<Collectible*> OnCollectibleCollected;

    bool AutoInit = false;
    float BaseScoreMultiplier = 1.f;
    float BaseCoinMultiplier = 1.f;
    float AdditionalScoreMultiplier = 0.f;
    float AdditionalCoinMultiplier = 0.f;
    float TimeToResetAdditionalMultipliers = 3.f;
    bool UseScoreMultiplier = true;
    bool UseCoinMultiplier = true;
    float ScoreMultiplierCombo = 0.1f;
    bool IsInitialized = false;
    float CurrentTimeToResetMultipliers = 0.f;

    float Score() const { return score_; }
    float Coins() const { return coins_; }
    // Non-coin pickups by their collision-receiver type; none until Init.
    const std::optional<std::map<int, CollectibleList>>& CollectedObjects() const {
        return collectedObjects_;
    }

    // Zeroes the run's counters; the combo is left as it is.
    virtual void Init(bool forceLoad);
    virtual void Reset();
    void OnEnable() override;
    void OnDisable() override { UnBindEvents(); }
    void LateUpdate() override;
    virtual float GetRealScoreMultiplier();
    virtual float GetRealCoinMultiplier();
    virtual void ResetMultipliers();
    virtual void AddScoreMultiplier(float delta);
    virtual void AddCoinMultiplier(float delta);
    virtual void BindEvents();
    virtual void UnBindEvents();
    virtual void HandleOnEnemyDied(DestructibleObject* enemy);
    virtual void HandleOnEnemyAvoided(DestructibleObject* enemy);
    virtual void UpdateScore(float newScore);
    virtual void UpdateCoins(float newCoins);
    // Counts and amounts of 0 or less are ignored.
    virtual void CollectCoins(float count, float multiplier);
    virtual void AddScore(float score, float multiplier);
    virtual void CollectObject(Collectible* collectible);
    virtual CollectibleList GetCollectedObjectsOfType(int type);
    virtual void AddCollectedObject(Collectible* collectible);
    // Whole numbers toward zero, negatives as 0.
    virtual std::string GetUIScore();
    virtual std::string GetUICoins();

  private:
    float score_ = 0.f;
    float coins_ = 0.f;
    std::optional<std::map<int, CollectibleList>> collectedObjects_;
};

}  // namespace PlexaRunnerEngine
