/*
 * Points the player at an upgrade that is ready after a level. Init picks the image and caption,
 * with a team alien going before the wrist device, and TutorialAction opens the matching upgrade
 * pop-up and moves on. Both ask the player manager afresh through GetReadyToUpgradeAlienIndex, so
 * no choice is stored between them.
 */
#include "game/ui/hud/UITutorialLevelCompleteExperience.h"

#include <string>

#include "game/aliens/TransformationManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/services/VortaLanguageManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UITutorialLevelCompleteExperience,
                  "Vorta.UITutorialLevelCompleteExperience") {
    using Vorta::UITutorialLevelCompleteExperience;
    type.Field("AlienUpgradeImages", &UITutorialLevelCompleteExperience::AlienUpgradeImages);
    type.Field("ShiftcoreUpgradeImage", &UITutorialLevelCompleteExperience::ShiftcoreUpgradeImage);
}

namespace Vorta {

void UITutorialLevelCompleteExperience::Init(bool forceLoad) {
    UITutorial::Init(forceLoad);
    // Without alien images the caption keeps its authored text, and the wrist device is not
    // considered either.
    if (AlienUpgradeImages.empty()) return;
    std::string key;
    if (const int slot = GetReadyToUpgradeAlienIndex(); slot >= 0) {
        // A team slot beyond the authored images shows no picture but still gets the alien
        // caption.
        if (slot < static_cast<int>(AlienUpgradeImages.size()))
            Show(AlienUpgradeImages[static_cast<std::size_t>(slot)].Get(), true);
        key = UPGRADE_ALIEN_KEY;
    } else if (ShiftcoreReadyToUpgrade()) {
        Show(ShiftcoreUpgradeImage.Get(), true);
        key = UPGRADE_SHIFTCORE_KEY;
    }
    // No key reads as an empty text.
    auto* languages = platform::Require(VortaLanguageManager::Instance());
    languages->ChangeTextValue(languages->GetTextValue(key), TutorialText.Get(), true);
}

// The pop-up depends on what is ready at the click, not on what Init showed. When no alien is
// ready, the wrist device's pop-up opens.
void UITutorialLevelCompleteExperience::TutorialAction() {
    const int slot = GetReadyToUpgradeAlienIndex();
    if (slot < 0) {
        Show(ShiftcoreUpgradeImage.Get(), false);
        ShowPopUp(static_cast<int>(VortaPopUpType::ImproveShiftcore), false);
    } else {
        // Hides the whole list, since the slot found now may differ from the one whose image Init
        // showed.
        for (const auto& image : AlienUpgradeImages) Show(image.Get(), false);
        auto* gameplay = platform::Require(VortaGameManager::Instance())->CurrentGameplayGameMode();
        // Set before the pop-up is requested, so the chosen alien is already in place when it
        // opens. The slot is an index into the team, which holds character ids.
        platform::Require(gameplay)->CharacterIdSelected = Team()[static_cast<std::size_t>(slot)];
        ShowPopUp(static_cast<int>(VortaPopUpType::ImproveAlien), false);
    }
    NextStep();
}

// Team order decides: if slots 1 and 2 are both ready, the result is 1. It is -1 when none is
// ready or the team is empty.
int UITutorialLevelCompleteExperience::GetReadyToUpgradeAlienIndex() {
    const std::vector<std::string> team = Team();
    auto* players = platform::Require(VortaPlayerManager::Instance());
    for (std::size_t slot = 0; slot < team.size(); ++slot)
        if (players->CheckAlienReadyToUpgrade(team[slot])) return static_cast<int>(slot);
    return -1;
}

bool UITutorialLevelCompleteExperience::ShiftcoreReadyToUpgrade() {
    return platform::Require(VortaPlayerManager::Instance())->CheckShiftcoreReadyToUpgrade();
}

void UITutorialLevelCompleteExperience::Show(platform::GameObject* image, bool shown) {
    if (image) image->SetActive(shown);
}

// Returns a copy of the team, empty when there is no game or transformation manager, which the
// search above reads as no alien ready.
std::vector<std::string> UITutorialLevelCompleteExperience::Team() {
    VortaGameManager* game = VortaGameManager::Instance();
    Vorta::TransformationManager* transformations = game ? game->TransformationManager() : nullptr;
    return transformations ? transformations->CharactersTeam : std::vector<std::string>{};
}

}  // namespace Vorta
