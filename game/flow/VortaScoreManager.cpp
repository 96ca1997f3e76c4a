/*
 * Adds the game's own rules to the framework's run scoring: the overrides do their extra step
 * around a call to the same ScoreManager method, so the base totals keep working. Coin totals pay
 * out extra lives, defeats and dodges put up floating digits, and found chests and three-star
 * finishes append to one shared chest list. Init starts the run's state over, and the list can
 * also be emptied on its own between runs.
 */
#include "game/flow/VortaScoreManager.h"

#include <algorithm>
#include <cmath>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameplayGameMode.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/flow/VortaScoreNumber.h"
#include "game/hero/VortaComboController.h"
#include "game/hero/VortaPlayerController.h"
#include "game/track/GameChest.h"
#include "game/track/VortaCollectibleType.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/storage/Prefs.h"

PLATFORM_REGISTER(Vorta::VortaScoreManager, "Vorta.VortaScoreManager") {
    using Vorta::VortaScoreManager;
    // The registered fields are settings; the chest list, life count and dodge time are left out
    // because Init and the run itself fill them.
    type.Field("ItemCoinMultiplier", &VortaScoreManager::ItemCoinMultiplier);
    type.Field("IsLivesPerCoinsRewardEnabled", &VortaScoreManager::IsLivesPerCoinsRewardEnabled);
    type.Field("ScoreNumberPrefab", &VortaScoreManager::ScoreNumberPrefab);
    type.Field("ComboColors", &VortaScoreManager::ComboColors);
}

namespace Vorta {

using PlexaRunnerEngine::DestructibleObject;

platform::Event<> VortaScoreManager::OnLifeRewarded;

void VortaScoreManager::Init(bool forceLoad) {
    // Without forceLoad, a second call leaves the chests, the life count and the dodge time of the
    // current run alone.
    if (IsInitialized && !forceLoad) return;
    ScoreManager::Init(forceLoad);
    ChestsCollected.clear();
    // Has to restart with the run's coins: left at 2, it would hold back the next life until 360
    // coins.
    LastRewardedCoinsCount = 0;
    lastTime = 0.0;
}

float VortaScoreManager::GetRealCoinMultiplier() {
    // The item's share is added, not multiplied in: a base of 2 with an item value of 0.5 gives
    // 2.5, and the default 0 changes nothing.
    return ScoreManager::GetRealCoinMultiplier() + ItemCoinMultiplier;
}

void VortaScoreManager::HandleOnEnemyDied(DestructibleObject* enemy) {
    // Shown first, so the digits use the score multiplier as it stands before the base handler
    // counts this defeat.
    ShowScoreNumber(enemy, true);
    ScoreManager::HandleOnEnemyDied(enemy);
}

void VortaScoreManager::HandleOnEnemyAvoided(DestructibleObject* enemy) {
    const double now = platform::Time::time();
    // A dodge inside the window gets neither digits nor base scoring. The time moves only for
    // counted dodges, so ignored ones do not stretch the window: of dodges at 10.0, 10.1 and 10.3
    // seconds the first and third count.
    if (now - lastTime <= MIN_TIME_BETWEEN_AVOIDS) return;
    lastTime = now;
    ShowScoreNumber(enemy, false);
    ScoreManager::HandleOnEnemyAvoided(enemy);
}

// One life per update at most, even when the update crosses several multiples.
void VortaScoreManager::UpdateCoins(float newCoins) {
    // The argument is the run's total, not an increment, and is rounded to the nearest whole coin:
    // 119.5 already counts as 120.
    const long coins = std::lround(newCoins);
    // Coins beyond those already paid out as lives. At 250 coins with no life given, 250 pays one;
    // the next update at 250 has 130 left and pays the second; the one after has 10 left and pays
    // none.
    const long earned =
        coins - static_cast<long>(VortaPlayerManager::COINS_X_LIVES) * LastRewardedCoinsCount;
    if (coins > 0 && IsLivesPerCoinsRewardEnabled && earned >= VortaPlayerManager::COINS_X_LIVES) {
        // Raised before the event, so a listener that reads the count finds this life already in
        // it.
        ++LastRewardedCoinsCount;
        if (auto* players = VortaPlayerManager::Instance()) players->AddLives(1);
        OnLifeRewarded.Raise();
    }
    ScoreManager::UpdateCoins(newCoins);
}

void VortaScoreManager::AddCollectedObject(PlexaRunnerEngine::Collectible* collectible) {
    // The base receives whatever was collected, and only chests go further. A chest-type
    // collectible without a GameChest component has no id to give and leaves the list as it was.
    ScoreManager::AddCollectedObject(collectible);
    if (!collectible ||
        collectible->CollectibleType != static_cast<int>(VortaCollectibleType::Chest))
        return;
    if (auto* chest = collectible->GetComponent<GameChest>()) ChestsCollected.push_back(chest->Id);
}

void VortaScoreManager::SetItemCoinMultiplier(float value) {
    ItemCoinMultiplier = value;
}

// LVL_0001 earns nothing, LVL_0002 earns Chest_AttackItem the first time and Chest_LVL2
// afterwards, and later levels earn Chest_LVL2.
void VortaScoreManager::Add3StarsChest() {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    auto* gameplay =
        game ? dynamic_cast<PlexaRunnerEngine::GameplayGameMode*>(game->CurrentGameMode())
             : nullptr;
    const std::string levelId = gameplay ? gameplay->LevelIdToInit : std::string();
    const std::string pref(PREF_LEVEL2_CHEST);
    if (levelId == "LVL_0001") return;
    if (levelId == "LVL_0002" && platform::Prefs::GetInt(pref, 0) == 0) {
        ChestsCollected.push_back("Chest_AttackItem");
        // Kept in the preferences rather than in this object, so the chest stays given after Init
        // or RemoveChestsCollected has emptied the list.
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
    platform::Transform* place = number->transform();
    // A defeat's number stands where the enemy fell, a dodge's beside the playing character.
    if (defeated) {
        // Without a particle container the number stays where the prefab puts it.
        if (enemy->DestructionParticleContainer)
            place->SetPosition(enemy->DestructionParticleContainer->position());
    } else if (platform::Transform* emitter = PlayingCharacterEmitter()) {
        // Parenting to the emitter and then zeroing the local position puts the number exactly on
        // the emitter.
        place->SetParent(emitter, false);
        place->SetLocalPosition(platform::Vector3(0.f));
    }
    // Has to follow the placing above: the camera replaces the emitter as parent, and from here on
    // the number moves with the view instead of the hero.
    if (platform::Camera* camera = platform::Camera::main())
        place->SetParent(camera->transform(), true);
    if (auto* digits = number->GetComponent<VortaScoreNumber>())
        digits->Show(static_cast<int>(std::floor(value * GetRealScoreMultiplier())),
                     GetColorByCombo(), !defeated);
}

platform::Color VortaScoreManager::GetColorByCombo() const {
    // Must return before the clamp below, where size() - 1 of an empty list would wrap to a huge
    // index.
    if (ComboColors.empty()) return platform::Color{0.f, 0.f, 1.f, 1.f};
    VortaPlayerController* hero = VortaPlayerController::Playing();
    const int index = hero && hero->ComboController ? hero->ComboController->ActualComboIndex : 0;
    // Clamped at both ends: with four colours a combo index of 7 takes the last one, index 3, and
    // a negative index takes the first.
    return ComboColors[std::min(static_cast<size_t>(std::max(index, 0)), ComboColors.size() - 1)];
}

// Null as soon as the hero, its character or the emitter is missing; a dodge's number then skips
// the emitter step.
platform::Transform* VortaScoreManager::PlayingCharacterEmitter() {
    VortaPlayerController* hero = VortaPlayerController::Playing();
    PlexaRunnerEngine::GameCharacter* character = hero ? hero->CurrentCharacter.Get() : nullptr;
    return character ? character->ParticleEmitter.Get() : nullptr;
}

}  // namespace Vorta
