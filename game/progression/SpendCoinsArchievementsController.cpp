/*
 * Turns the store's coin spending event into progress on SpendCoin archievements, passing each
 * price to CreditType while the events are bound.
 */
#include "game/progression/SpendCoinsArchievementsController.h"

#include "game/flow/VortaStoreManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpendCoinsArchievementsController,
                  "Vorta.SpendCoinsArchievementsController") {}

namespace Vorta {

void SpendCoinsArchievementsController::BindEvents() {
    VortaStoreManager::OnCoinsSpent.Subscribe(
        this, &SpendCoinsArchievementsController::VortaStoreManager_OnCoinsSpent);
}

void SpendCoinsArchievementsController::UnBindEvents() {
    // The event is static and can outlive this object, so the same object and method pair that
    // subscribed is removed here.
    VortaStoreManager::OnCoinsSpent.Unsubscribe(
        this, &SpendCoinsArchievementsController::VortaStoreManager_OnCoinsSpent);
}

void SpendCoinsArchievementsController::VortaStoreManager_OnCoinsSpent(float price) {
    CreditType(ArchievementType::SpendCoin, price);
}

}  // namespace Vorta
