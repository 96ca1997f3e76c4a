/*
 * Credits collecting achievements from two static events, one for coins and one for collectibles.
 * Init sorts the records into a list per kind, and each event then credits 1 to its whole list, so
 * Init has to run before events can count.
 */
#include "game/progression/CollectArchievementsController.h"

#include "game/track/VortaCoin.h"
#include "game/track/VortaCollectible.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::CollectArchievementsController, "Vorta.CollectArchievementsController") {}

namespace Vorta {

void CollectArchievementsController::BindEvents() {
    VortaCoin::OnCoinCollected.Subscribe(
        this, &CollectArchievementsController::VortaCoin_OnCoinCollected);
    VortaCollectible::OnCollect.Subscribe(
        this, &CollectArchievementsController::VortaCollectible_OnCollect);
}

void CollectArchievementsController::UnBindEvents() {
    // Has to match BindEvents pair for pair, since the static events outlive this tracker.
    VortaCoin::OnCoinCollected.Unsubscribe(
        this, &CollectArchievementsController::VortaCoin_OnCoinCollected);
    VortaCollectible::OnCollect.Unsubscribe(
        this, &CollectArchievementsController::VortaCollectible_OnCollect);
}

void CollectArchievementsController::Init() {
    coinsCollectAchievements = RecordsOfType(ArchievementType::CollectCoins);
    objectCollectAchievements = RecordsOfType(ArchievementType::CollectObject);
}

void CollectArchievementsController::VortaCoin_OnCoinCollected() {
    CreditEach(coinsCollectAchievements, 1.f);
}

void CollectArchievementsController::VortaCollectible_OnCollect(const std::string& /*id*/) {
    // The id is ignored: collectibles of different kinds advance the same records.
    CreditEach(objectCollectAchievements, 1.f);
}

}  // namespace Vorta
