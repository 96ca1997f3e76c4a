/*
 * Keeps the score, coins and collected objects of a run and raises a static event when one of them
 * changes. An enemy's death or avoidance pays points at the current multiplier and then raises
 * that multiplier for later ones, while LateUpdate counts down the time until the bonuses are
 * dropped. Points and coins each pass through one method that stores the total and then tells the
 * listeners. Init has to run for a clean start, and OnEnable does it when AutoInit is set.
 */
#include "PlexaRunnerEngine/core/ScoreManager.h"

#include <algorithm>
#include <cmath>

#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "PlexaRunnerEngine/track/Collectible.h"
#include "PlexaRunnerEngine/track/CollectibleType.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ScoreManager, "PlexaRunnerEngine.ScoreManager") {
    using PlexaRunnerEngine::ScoreManager;
    type.Field("AutoInit", &ScoreManager::AutoInit);
    type.Field("BaseScoreMultiplier", &ScoreManager::BaseScoreMultiplier);
    type.Field("BaseCoinMultiplier", &ScoreManager::BaseCoinMultiplier);
    type.Field("AdditionalScoreMultiplier", &ScoreManager::AdditionalScoreMultiplier);
    type.Field("AdditionalCoinMultiplier", &ScoreManager::AdditionalCoinMultiplier);
    type.Field("TimeToResetAdditionalMultipliers", &ScoreManager::TimeToResetAdditionalMultipliers);
    type.Field("UseScoreMultiplier", &ScoreManager::UseScoreMultiplier);
    type.Field("UseCoinMultiplier", &ScoreManager::UseCoinMultiplier);
    type.Field("ScoreMultiplierCombo", &ScoreManager::ScoreMultiplierCombo);
}

namespace PlexaRunnerEngine {

platform::Event<float> ScoreManager::OnScoreUpdated;
platform::Event<float> ScoreManager::OnCoinsUpdated;
platform::Event<Collectible*> ScoreManager::OnCollectibleCollected;

namespace {

// Cuts the fraction off and shows negative totals as zero: 12.9 gives "12" and -3 gives "0". The
// integer cast keeps std::to_string from printing decimals.
std::string WholeText(float value) {
    return std::to_string(static_cast<long long>(std::trunc(std::max(0.f, value))));
}

}  // namespace

// An initialized manager keeps its totals unless the load is forced. The totals are set directly
// here, so no update event is raised.
void ScoreManager::Init(bool forceLoad) {
    if (IsInitialized && !forceLoad) return;
    score_ = 0.f;
    coins_ = 0.f;
    collectedObjects_.emplace();
    IsInitialized = true;
}

void ScoreManager::Reset() {
    // Init(false) returns early while this flag is set, so it has to be cleared first.
    IsInitialized = false;
    Init(false);
}

void ScoreManager::OnEnable() {
    if (AutoInit) Init(false);
    BindEvents();
}

void ScoreManager::LateUpdate() {
    // A timer at zero or below is idle: once it has dropped below zero, nothing is reset again
    // until a new bonus restarts it.
    if (CurrentTimeToResetMultipliers <= 0.f) return;
    CurrentTimeToResetMultipliers -= platform::Time::deltaTime();
    if (CurrentTimeToResetMultipliers < 0.f) ResetMultipliers();
}

float ScoreManager::GetRealScoreMultiplier() {
    // The parts are added, not multiplied: a base of 1 with a bonus of 0.5 pays 1.5 times.
    return BaseScoreMultiplier + AdditionalScoreMultiplier;
}

float ScoreManager::GetRealCoinMultiplier() {
    return BaseCoinMultiplier + AdditionalCoinMultiplier;
}

void ScoreManager::ResetMultipliers() {
    AdditionalScoreMultiplier = 0.f;
    AdditionalCoinMultiplier = 0.f;
}

void ScoreManager::AddScoreMultiplier(float delta) {
    AdditionalScoreMultiplier += delta;
    // Score and coin bonuses share this one timer, so adding either kind gives both the full time
    // again.
    CurrentTimeToResetMultipliers = TimeToResetAdditionalMultipliers;
}

void ScoreManager::AddCoinMultiplier(float delta) {
    AdditionalCoinMultiplier += delta;
    CurrentTimeToResetMultipliers = TimeToResetAdditionalMultipliers;
}

void ScoreManager::BindEvents() {
    DestructibleObject::OnDied.Subscribe(this, &ScoreManager::HandleOnEnemyDied);
    DestructibleObject::OnAvoided.Subscribe(this, &ScoreManager::HandleOnEnemyAvoided);
}

void ScoreManager::UnBindEvents() {
    // Each pair must match one in BindEvents, since the enemy events are static and do not end
    // with this object.
    DestructibleObject::OnDied.Unsubscribe(this, &ScoreManager::HandleOnEnemyDied);
    DestructibleObject::OnAvoided.Unsubscribe(this, &ScoreManager::HandleOnEnemyAvoided);
}

void ScoreManager::HandleOnEnemyDied(DestructibleObject* enemy) {
    if (!enemy) return;
    // Points are paid before the combo grows. With a base of 1, no bonus yet, a combo step of 0.5
    // and score multipliers in use, two 10-point enemies in quick succession pay 10 and then 15.
    AddScore(enemy->ScorePerDefeated, GetRealScoreMultiplier());
    AddScoreMultiplier(ScoreMultiplierCombo);
}

void ScoreManager::HandleOnEnemyAvoided(DestructibleObject* enemy) {
    if (!enemy) return;
    AddScore(enemy->ScorePerAvoided, GetRealScoreMultiplier());
    AddScoreMultiplier(ScoreMultiplierCombo);
}

void ScoreManager::UpdateScore(float newScore) {
    // Stored before the event, so a listener that reads Score() gets the new total.
    score_ = newScore;
    OnScoreUpdated.Raise(newScore);
}

void ScoreManager::UpdateCoins(float newCoins) {
    coins_ = newCoins;
    OnCoinsUpdated.Raise(newCoins);
}

void ScoreManager::CollectCoins(float count, float multiplier) {
    // A zero or negative count changes nothing and raises no coin event, so this method cannot be
    // used to take coins away.
    if (count <= 0.f) return;
    UpdateCoins(coins_ + (UseCoinMultiplier ? count * multiplier : count));
}

void ScoreManager::AddScore(float score, float multiplier) {
    if (score <= 0.f) return;
    UpdateScore(score_ + (UseScoreMultiplier ? score * multiplier : score));
}

void ScoreManager::CollectObject(Collectible* collectible) {
    if (!collectible) return;
    const auto type = static_cast<PlexaRunnerEngine::CollectibleType>(collectible->CollectibleType);
    // Coins go into the total only and are not kept as objects; other types are listed. The event
    // below follows in both cases.
    if (type == CollectibleType::Coin || type == CollectibleType::CoinPack)
        CollectCoins(static_cast<float>(collectible->Amount), GetRealCoinMultiplier());
    else
        AddCollectedObject(collectible);
    OnCollectibleCollected.Raise(collectible);
}

ScoreManager::CollectibleList ScoreManager::GetCollectedObjectsOfType(int type) {
    // Before the first Init there is no map, and that reads the same as a type with nothing
    // collected: an empty list. The caller gets a copy.
    if (!collectedObjects_) return {};
    auto found = collectedObjects_->find(type);
    return found == collectedObjects_->end() ? CollectibleList{} : found->second;
}

void ScoreManager::AddCollectedObject(Collectible* collectible) {
    // Lets an object be collected before Init has created the map.
    if (!collectedObjects_) collectedObjects_.emplace();
    (*collectedObjects_)[collectible->CollisionReceiverType].emplace_back(collectible);
}

std::string ScoreManager::GetUIScore() {
    return WholeText(score_);
}

std::string ScoreManager::GetUICoins() {
    return WholeText(coins_);
}

}  // namespace PlexaRunnerEngine
