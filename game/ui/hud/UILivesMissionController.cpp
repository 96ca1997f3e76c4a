/*
 * Fills the two texts of the extra-life notice from the language manager. The base class calls
 * LoadMission during a forced Init, before the sound and the in animation, so the notice appears
 * with its words in place.
 */
#include "game/ui/hud/UILivesMissionController.h"

#include "game/flow/VortaPlayerManager.h"
#include "game/services/VortaLanguageManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/TextFormat.h"

PLATFORM_REGISTER(Vorta::UILivesMissionController, "Vorta.UILivesMissionController") {
    using Vorta::UILivesMissionController;
    type.Field("LiveTextValueId", &UILivesMissionController::LiveTextValueId);
    type.Field("CoinsTextValueId", &UILivesMissionController::CoinsTextValueId);
    type.Field("CoinsText", &UILivesMissionController::CoinsText);
}

namespace Vorta {

void UILivesMissionController::LoadMission() {
    auto* languages = VortaLanguageManager::Instance();
    if (!languages) return;
    // The number and the word are joined without a space, so any gap between them has to come from
    // the language text.
    if (CoinsText)
        CoinsText->SetText(std::to_string(VortaPlayerManager::COINS_X_LIVES) +
                           languages->GetTextValue(CoinsTextValueId));
    if (MissionText)
        MissionText->SetText(
            platform::TextFormat::Format(languages->GetTextValue(LiveTextValueId), 1));
}

}  // namespace Vorta
