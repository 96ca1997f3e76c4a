/*
 * Picks between two text keys at each language change, by the next level to play, before the base
 * class handles the change.
 */
#include "game/services/VortaVariableLocalizedText.h"

#include "game/flow/VortaGameManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaVariableLocalizedText, "Vorta.VortaVariableLocalizedText") {
    type.Field("AlternaticeLocalizedKey",
               &Vorta::VortaVariableLocalizedText::AlternaticeLocalizedKey);
}

namespace Vorta {

void VortaVariableLocalizedText::OnChangeLanguage() {
    // Runs first so that the base handler works with the key already swapped.
    CheckAlternativeKey();
    VortaLocalizedText::OnChangeLanguage();
}

void VortaVariableLocalizedText::CheckAlternativeKey() {
    if (auto* game = VortaGameManager::Instance();
        game && game->GetNextLevelIdToPlay() == kAlternativeLevelId)
        localizedKey = AlternaticeLocalizedKey;
}

}  // namespace Vorta
