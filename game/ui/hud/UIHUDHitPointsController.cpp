/*
 * Draws the hero's hit points as two overlaid fills looked up in HitPointsPerc. ReadHitPoints
 * copies the current count and the defence split from the player manager, and
 * UpdateHitPointsCounter turns them into fill amounts. That pair runs at Init and again on each
 * LateUpdate, while a lost hit point redraws straight from the event's count.
 */
#include "game/ui/hud/UIHUDHitPointsController.h"

#include <algorithm>

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/flow/VortaPlayerManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::UIHUDHitPointsController, "Vorta.UIHUDHitPointsController") {
    type.Field("FillImage", &Vorta::UIHUDHitPointsController::FillImage);
    type.Field("FillImageItem", &Vorta::UIHUDHitPointsController::FillImageItem);
    type.Field("HitPointsPerc", &Vorta::UIHUDHitPointsController::HitPointsPerc);
}

namespace Vorta {

void UIHUDHitPointsController::Init(bool forceLoad) {
    ReadHitPoints();
    // Must be set before the first redraw: a maximum of 0 would cap the count at 0, which is then
    // drawn as 1.
    MaxHitPoints = static_cast<float>(HitPointsPerc.size());
    UIBaseController::Init(forceLoad);
    UpdateHitPointsCounter();
}

void UIHUDHitPointsController::BindEvents() {
    PlexaRunnerEngine::PlayerController::OnHitPointLost.Subscribe(
        this, &UIHUDHitPointsController::HandleOnHitPointLost);
}

void UIHUDHitPointsController::UnBindEvents() {
    PlexaRunnerEngine::PlayerController::OnHitPointLost.Unsubscribe(
        this, &UIHUDHitPointsController::HandleOnHitPointLost);
}

void UIHUDHitPointsController::LateUpdate() {
    UpdateAction(platform::Time::deltaTime());
}

void UIHUDHitPointsController::UpdateAction(float /*deltaTime*/) {
    ReadHitPoints();
    UpdateHitPointsCounter();
}

void UIHUDHitPointsController::UpdateHitPointsCounter() {
    if (!FillImage || !FillImageItem || HitPointsPerc.empty()) return;
    CurrentHitPoints = std::min(CurrentHitPoints, MaxHitPoints);
    // With five entries, a count of 7 is cut to 5 and a count of 0 becomes 1.
    if (CurrentHitPoints <= 0.f) CurrentHitPoints = 1.f;
    const int defence = DividedHitPoints.empty() ? 1 : static_cast<int>(DividedHitPoints[0]);
    const int item = DividedHitPoints.size() < 2 ? 0 : static_cast<int>(DividedHitPoints[1]);
    const float base = ShareOf(defence - item);
    const float now = ShareOf(static_cast<int>(CurrentHitPoints));
    FillImageItem->SetFillAmount(now);
    // The lower layer never exceeds the current share. With fills 0.2, 0.4, 0.6, defence 3 and
    // item 1, base is 0.4: at 3 hit points the layers are 0.4 and 0.6, at 1 both are 0.2.
    FillImage->SetFillAmount(base < now ? base : now);
}

void UIHUDHitPointsController::HandleOnHitPointLost(int hitPointsLeft) {
    CurrentHitPoints = static_cast<float>(hitPointsLeft);
    UpdateHitPointsCounter();
}

void UIHUDHitPointsController::ReadHitPoints() {
    auto* players = VortaPlayerManager::Instance();
    // Without a manager the count drops to 0 but the last defence split is kept.
    CurrentHitPoints = players ? static_cast<float>(players->GetPlayerLives()) : 0.f;
    if (players) DividedHitPoints = players->GetDividedPlayerLives();
}

float UIHUDHitPointsController::ShareOf(int hitPoints) const {
    // The list must not be empty, or the upper bound would be -1, below the lower one;
    // UpdateHitPointsCounter checks this first.
    const int last = static_cast<int>(HitPointsPerc.size()) - 1;
    return HitPointsPerc[static_cast<size_t>(std::clamp(hitPoints - 1, 0, last))];
}

}  // namespace Vorta
