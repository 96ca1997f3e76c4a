#include "game/flow/VortaScoreManager.h"

#include <cmath>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameplayGameMode.h"
#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/flow/VortaScoreNumber.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/storage/Prefs.h"

PLATFORM_REGISTER(Vorta::VortaScoreManager, "Vorta.VortaScoreManager") {
    using Vorta::VortaScoreManager;
    type.Field("ItemCoinMultiplier", &VortaScoreManager::ItemCoinMultiplier);
    type.Field("IsLivesPerCoinsRewardEnabled", &VortaScoreManager::IsLivesPerCoinsRewardEnabled);
    type.Field("ScoreNumberPrefab", &VortaScoreManager::ScoreNumberPrefab);
    type.Field("ComboColors", &VortaScoreManager::ComboColors);
}

namespace Vorta {

using PlexaRunnerEngine::DestructibleObject;

platform::Event<> VortaScoreManager::OnLifeRewarded;

void VortaScoreManager::Init(bool forceLoad) {
    if (IsInitialized && !forceLoad) return;
    ScoreManager::Init(forceLoad);
    ChestsCollected.clear();
    LastRewardedCoinsCount = 0;
    lastTime = 0.0;
}

float VortaScoreManager::GetRealCoinMultiplier() {
    return ScoreManager::GetRealCoinMultiplier() + ItemCoinMultiplier;
}

void VortaScoreManager::HandleOnEnemyDied(DestructibleObject* enemy) {
    ShowScoreNumber(enemy, true);
    ScoreManager::HandleOnEnemyDied(enemy);
}

void VortaScoreManager::HandleOnEnemyAvoided(DestructibleObject* enemy) {
    const double now = platform::Time::time();
    if (now - lastTime <= MIN_TIME_BETWEEN_AVOIDS) return;
    lastTime = now;
    ShowScoreNumber(enemy, false);
    ScoreManager::HandleOnEnemyAvoided(enemy);
}

// One life per update at most, even when the update crosses several multiples.
void VortaScoreManager::UpdateCoins(float newCoins) {
    const long coins = std::lround(newCoins);
    const long earned =
        coins - static_cast<long>(VortaPlayerManager::COINS_X_LIVES) * LastRewardedCoinsCount;
    if (coins > 0 && IsLivesPerCoinsRewardEnabled && earned >= VortaPlayerManager::COINS_X_LIVES) {
        ++LastRewardedCoinsCount;
        if (auto* players = VortaPlayerManager::Instance()) players->AddLives(1);
        OnLifeRewarded.Raise();
    }
    ScoreManager::UpdateCoins(newCoins);
}

void VortaScoreManager::SetItemCoinMultiplier(float value) {
    ItemCoinMultiplier = value;
}

void VortaScoreManager::Add3StarsChest() {
    auto* gameplay = dynamic_cast<PlexaRunnerEngine::GameplayGameMode*>(
        PlexaRunnerEngine::GameManager::Instance()->CurrentGameMode());
    const std::string levelId = gameplay ? gameplay->LevelIdToInit : std::string();
    const std::string pref(PREF_LEVEL2_CHEST);
    if (levelId == "LVL_0001") return;
    if (levelId == "LVL_0002" && platform::Prefs::GetInt(pref, 0) == 0) {
        ChestsCollected.push_back("Chest_AttackItem");
        platform::Prefs::SetInt(pref, 1);
        return;
    }
    ChestsCollected.push_back("Chest_LVL2");
}

void VortaScoreManager::RemoveChestsCollected() {
    ChestsCollected.clear();
}

void VortaScoreManager::ShowScoreNumber(DestructibleObject* enemy, bool defeated) {
    if (!ScoreNumberPrefab || !enemy) return;
    const float value = defeated ? enemy->ScorePerDefeated : enemy->ScorePerAvoided;
    platform::GameObject* number = platform::Object::Instantiate(ScoreNumberPrefab.Get());
    // A defeat's number stands where the enemy fell; a dodge's belongs beside the playing
    // character, which places it once the characters exist.
    if (defeated && enemy->DestructionParticleContainer)
        number->transform()->SetPosition(enemy->DestructionParticleContainer->position());
    if (platform::Camera* camera = platform::Camera::main())
        number->transform()->SetParent(camera->transform(), true);
    if (auto* digits = number->GetComponent<VortaScoreNumber>())
        digits->Show(static_cast<int>(std::floor(value * GetRealScoreMultiplier())),
                     GetColorByCombo(), !defeated);
}

// The hero's combo counter has not counted anything yet, so the first colour stands.
platform::Color VortaScoreManager::GetColorByCombo() const {
    if (ComboColors.empty()) return platform::Color{0.f, 0.f, 1.f, 1.f};
    return ComboColors.front();
}

}  // namespace Vorta
