/*
 * Rewrites the multiplier text each frame from the current run. LateUpdate calls UpdateAction,
 * which subclasses override to change or stop the write.
 */
#include "game/ui/hud/UIScoreMultiplierController.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/text/NumberFormat.h"

PLATFORM_REGISTER(Vorta::UIScoreMultiplierController, "Vorta.UIScoreMultiplierController") {
    type.Field("MultiplierText", &Vorta::UIScoreMultiplierController::MultiplierText);
}

namespace Vorta {

std::string UIScoreMultiplierController::PercentText(float multiplier) {
    return platform::NumberFormat::Format(multiplier * 100.f) + "%";
}

void UIScoreMultiplierController::LateUpdate() {
    UpdateAction(platform::Time::deltaTime());
}

void UIScoreMultiplierController::UpdateAction(float /*deltaTime*/) {
    // Looked up on each call and not kept, so a score manager that changes between runs is picked
    // up without rebinding.
    auto* game = PlexaRunnerEngine::GameManager::Instance();
    auto* score = game ? game->ScoreManager() : nullptr;
    // Returning early keeps the last percentage on screen while there is no run to read.
    if (!MultiplierText || !score) return;
    MultiplierText->SetText(PercentText(score->GetRealScoreMultiplier()));
}

}  // namespace Vorta
