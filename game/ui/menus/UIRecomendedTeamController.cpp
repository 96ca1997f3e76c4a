/*
 * Shows the aliens recommended for the current level in a fixed row of entries. Init asks the game
 * manager for the level id and the level manager for its list, then either hides the strip or
 * clears the entries and fills them by index. The list is read again on each Init, so a later
 * level replaces what an earlier one showed.
 */
#include "game/ui/menus/UIRecomendedTeamController.h"

#include <algorithm>

#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/menus/UIAlienAvatar.h"
#include "game/ui/menus/UIHUDAlien.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIRecomendedTeamController, "Vorta.UIRecomendedTeamController") {
    using Vorta::UIRecomendedTeamController;
    type.Field("AvatarList", &UIRecomendedTeamController::AvatarList);
    type.Field("TextRecommended", &UIRecomendedTeamController::TextRecommended);
    type.Field("RecommendedAlienContainer", &UIRecomendedTeamController::RecommendedAlienContainer);
}

namespace Vorta {

namespace {

// Without a configuration the list is empty, so no alien is left out.
std::vector<std::string> SwitchedOffAliens() {
    VortaConfigManager* config = VortaConfigManager::Instance();
    if (!config || !config->AliensConfig) return {};
    return config->AliensConfig->AliensNotAllowed();
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void UIRecomendedTeamController::Init(bool forceLoad) {
    UIBaseController::Init(forceLoad);
    // An earlier Init may have hidden the object and the caption, so both are switched on again
    // before the list is known.
    gameObject()->SetActive(true);
    SetActive(TextRecommended, true);
    auto* game = VortaGameManager::Instance();
    Vorta::VortaLevelManager* levels = game ? game->VortaLevelManager() : nullptr;
    LevelId = game ? game->GetCurrentLevelId() : std::string();
    RecommendedAliens =
        levels ? levels->GetRecommendedCharactersByLevel(LevelId) : std::vector<std::string>{};
    // Hiding does not clear the pictures; the next Init that finds a recommendation does.
    if (RecommendedAliens.empty()) {
        HideStrip();
        return;
    }
    SetActive(RecommendedAlienContainer, true);
    ShowRecommendedAliens();
}

void UIRecomendedTeamController::ShowRecommendedAliens() {
    // Clearing comes first because the loop skips some entries, which would otherwise keep an
    // earlier level's picture.
    ClearAvatars();
    const std::vector<std::string> switchedOff = SwitchedOffAliens();
    // With A, B and C recommended and B switched off, entries 0 and 2 are filled and entry 1 stays
    // empty. With only two entries, C is not reached.
    for (size_t i = 0; i < RecommendedAliens.size() && i < AvatarList.size(); ++i) {
        const std::string& alienId = RecommendedAliens[i];
        UIHUDAlien* entry = AvatarList[i].Get();
        if (!entry ||
            std::find(switchedOff.begin(), switchedOff.end(), alienId) != switchedOff.end())
            continue;
        // The id is set before the forced Init, so an entry already initialised for another alien
        // loads again with this one.
        entry->CharacterDataId = alienId;
        entry->Init(true);
    }
}

void UIRecomendedTeamController::ClearAvatars() {
    for (const auto& entry : AvatarList) {
        UIAlienAvatar* avatar = entry ? entry->Avatar.Get() : nullptr;
        if (!avatar) continue;
        avatar->SetSprite(nullptr);
        if (avatar->Avatar) avatar->Avatar->SetSprite(nullptr);
    }
}

void UIRecomendedTeamController::HideStrip() {
    SetActive(TextRecommended, false);
    gameObject()->SetActive(false);
    SetActive(RecommendedAlienContainer, false);
}

}  // namespace Vorta
