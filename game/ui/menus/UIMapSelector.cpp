/*
 * Lets the player pick an adventure from a row of cards and hands the choice to the map manager.
 * Set-up initialises each card and then decides whether the coming-soon card stays. A choice
 * passes through the card's own Select, whose answer decides whether the map changes at all.
 */
#include "game/ui/menus/UIMapSelector.h"

#include <algorithm>
#include <memory>

#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "game/flow/MenuSection.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameModeType.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/progression/MapManager.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/menus/UIMapSelectorItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIMapSelector, "Vorta.UIMapSelector") {
    using Vorta::UIMapSelector;
    type.Field("Maps", &UIMapSelector::Maps);
    type.Field("ComingSoonCard", &UIMapSelector::ComingSoonCard);
    type.Method("SelectMap", &UIMapSelector::SelectMap);
    type.Method("NextMap", &UIMapSelector::NextMap);
    type.Method("PreviousMap", &UIMapSelector::PreviousMap);
    type.Method("ClosePopUp", &UIMapSelector::ClosePopUp);
    type.Method("UnLockAllLevels", &UIMapSelector::UnLockAllLevels);
}

namespace Vorta {

namespace {

constexpr const char* kUnlockedLevelId = "LVL_0060";
constexpr int kUnlockedLevelStars = 3;

}  // namespace

void UIMapSelector::Init(bool forceLoad) {
    CurrentMapIndex = 0;
    UIWindowController::Init(forceLoad);
}

void UIMapSelector::InitControllers(bool forceLoad) {
    // Empty slots in the list are skipped, so the remaining cards keep their indexes for
    // SelectMap.
    for (const auto& card : Maps)
        if (card) card->Init(forceLoad);
    if (ComingSoonCard) CheckIfGameCompleted();
}

void UIMapSelector::ClosePopUp(bool clearQueue) {
    // Enabled ahead of the base call, so that the animator is running by the time closing begins.
    if (auto* animator = Animator.Get()) animator->SetEnabled(true);
    UIWindowController::ClosePopUp(clearQueue);
}

void UIMapSelector::SelectMap(int mapIndex) {
    // This check also protects the clamp: with no cards its upper bound would be -1, below the
    // lower bound of 0, which std::clamp does not allow.
    if (Maps.empty()) return;
    // With five cards, index 9 becomes 4 and index -1 becomes 0.
    UIMapSelectorItem* card = Maps[std::clamp(mapIndex, 0, int(Maps.size()) - 1)].Get();
    // A false answer from Select ends the choice here, before the map manager is touched.
    if (!card || !card->Select()) return;
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    platform::Require(game->MapManager())->ChangeMap(card->FirstLevelId);
}

void UIMapSelector::CheckIfGameCompleted() {
    VortaConfigManager* config = VortaConfigManager::Instance();
    // TopLevel is dereferenced below, so a missing configuration or top level leaves the card as
    // it is.
    if (!config || !config->AppConfig || !config->AppConfig->TopLevel()) return;
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    const int top = platform::Require(game->VortaLevelManager())
                        ->GetLevelIdNumber(*config->AppConfig->TopLevel());
    // The level id is compared by its number, and only an exact match with 120 hides the card; 119
    // leaves it. Nothing in this class switches it back on.
    if (top != TOP_GAME_LEVEL) return;
    if (auto* card = ComingSoonCard.Get()) card->SetActive(false);
}

void UIMapSelector::UnLockAllLevels() {
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    // Builds one completed-level record by hand and hands it to the player manager as if the level
    // had been played.
    auto level = std::make_shared<PlexaRunnerEngine::PlayerLevelData>();
    level->Id = kUnlockedLevelId;
    level->Stars = kUnlockedLevelStars;
    level->UnlockedStars = {true};
    platform::Require(game->VortaPlayerManager())->AddCompleteLevel(level);
    // The reload comes after the record is added, so the menu is rebuilt with it in place.
    platform::Require(game->LoadingManager())
        ->ReloadScene(static_cast<int>(VortaGameModeType::Menu), static_cast<int>(MenuSection::Map),
                      static_cast<int>(VortaPopUpType::None), {});
}

}  // namespace Vorta
