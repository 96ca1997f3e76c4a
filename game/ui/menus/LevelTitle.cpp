/*
 * Looks up a level's number through the game manager's level manager and writes it into a title.
 */
#include "game/ui/menus/LevelTitle.h"

#include "game/flow/VortaGameManager.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/menus/LocalizedText.h"

namespace Vorta {

void LevelTitle::Show(platform::Text* title, const std::string& formatKey,
                      const std::string& levelId) {
    if (!title) return;
    auto* game = VortaGameManager::Instance();
    Vorta::VortaLevelManager* levels = game ? game->VortaLevelManager() : nullptr;
    const int number = levels ? levels->GetLevelIdNumber(levelId) : 0;
    // The plain form is written straight to the text, so unlike the keyed form it needs no
    // language manager.
    if (formatKey.empty())
        title->SetText("Level " + std::to_string(number));
    else
        LocalizedText::SetFormatted(title, formatKey, number);
}

}  // namespace Vorta
