/*
 * Refreshes the multiplier label in LateUpdate, after the frame's Update calls, using the
 * percentage format shared with UIScoreMultiplierController. The score manager is searched for
 * only on enabling.
 */
#include "game/ui/hud/HUDManager.h"

#include "PlexaRunnerEngine/core/UIUtils.h"
#include "game/ui/hud/UIScoreMultiplierController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

PLATFORM_REGISTER(Vorta::HUDManager, "Vorta.HUDManager") {
    type.Field("MultiplierText", &Vorta::HUDManager::MultiplierText);
    type.Field("ScoreManager", &Vorta::HUDManager::ScoreManager);
}

namespace Vorta {

void HUDManager::OnEnable() {
    if (!ScoreManager)
        ScoreManager =
            platform::World::Current().FindObjectOfType<PlexaRunnerEngine::ScoreManager>();
}

void HUDManager::LateUpdate() {
    // If none was found then, the label keeps its text until one is assigned or the HUD is enabled
    // again.
    if (MultiplierText && ScoreManager)
        MultiplierText->SetText(
            UIScoreMultiplierController::PercentText(ScoreManager->GetRealScoreMultiplier()));
}

void HUDManager::PlayeSoundEffect(platform::AudioClip* clip) {
    PlexaRunnerEngine::UIUtils::PlaySoundEffect(clip);
}

}  // namespace Vorta
