/*
 * Polls the run's coins each frame; the inherited UpdateValue still limits text writes to changes.
 * Overriding CheckCurrentValue is what redirects the display from the player record to the score
 * manager.
 */
#include "game/ui/hud/UICoinsLiveController.h"

#include "game/ui/hud/UIScoreController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::UICoinsLiveController, "Vorta.UICoinsLiveController") {
    type.Field("ScoreManager", &Vorta::UICoinsLiveController::ScoreManager);
}

namespace Vorta {

void UICoinsLiveController::Update() {
    UpdateAction(platform::Time::deltaTime());
}

void UICoinsLiveController::UpdateAction(float /*deltaTime*/) {
    UpdateValue();
}

float UICoinsLiveController::GetInitialValue() {
    if (!ScoreManager) ScoreManager = UIScoreController::RunScoreManager();
    return ScoreManager ? ScoreManager->Coins() : -1.f;
}

float UICoinsLiveController::CheckCurrentValue() {
    // No search is made here, which keeps the per-frame path cheap.
    return ScoreManager ? ScoreManager->Coins() : 0.f;
}

}  // namespace Vorta
