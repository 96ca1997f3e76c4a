#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// The game's run scoring: an extra life every 120 coins, the coins item's multiplier, the
// chests found, a throttle on dodges and the floating score digits.
class VortaScoreManager : public PlexaRunnerEngine::ScoreManager {
    PLATFORM_TYPE(VortaScoreManager, PlexaRunnerEngine::ScoreManager)

  public:
    static constexpr std::string_view PREF_LEVEL2_CHEST = "Level2ChestCollected";
    // Dodges closer together than this count once.
    static constexpr double MIN_TIME_BETWEEN_AVOIDS = 0.2;

    static platform::Event<> OnLifeRewarded;

    std::vector<std::string> ChestsCollected;
    float ItemCoinMultiplier = 0.f;
    bool IsLivesPerCoinsRewardEnabled = true;
    platform::Ref<platform::GameObject> ScoreNumberPrefab;
    std::vector<platform::Color> ComboColors;
    // Extra lives already given in this run.
    int LastRewardedCoinsCount = 0;
    double lastTime = 0.0;

    void Init(bool forceLoad) override;
    float GetRealCoinMultiplier() override;
    void HandleOnEnemyDied(PlexaRunnerEngine::DestructibleObject* enemy) override;
    void HandleOnEnemyAvoided(PlexaRunnerEngine::DestructibleObject* enemy) override;
    void UpdateCoins(float newCoins) override;
    // A chest found on the track also joins the run's chest list.
    void AddCollectedObject(PlexaRunnerEngine::Collectible* collectible) override;
    virtual void SetItemCoinMultiplier(float value);
    // The chest a three-star finish of the level being played earns; the second level gives its
    // own chest once.
    virtual void Add3StarsChest();
    virtual void RemoveChestsCollected();

    void ShowScoreNumber(PlexaRunnerEngine::DestructibleObject* enemy, bool defeated);
    // The colour of the hero's combo count, the last one for longer combos; blue without any.
    platform::Color GetColorByCombo() const;

  private:
    static platform::Transform* PlayingCharacterEmitter();
};

}  // namespace Vorta
