/*
 * Fills one chapter card from the map, level and player managers. Init fetches the level manager
 * first, because the star total and the publication check both read it, and runs the base Init
 * last. InitControllers writes the texts and draws the banner, whose sprite follows the lock state
 * that Select asks of the map manager. InitCinematic is registered by name and takes the id of the
 * story scene to show.
 */
#include "game/ui/menus/UIMapSelectorItem.h"

#include <optional>

#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameModeType.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/progression/MapManager.h"
#include "game/progression/VortaStoryGameMode.h"
#include "game/track/VortaLevelManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextFormat.h"

PLATFORM_REGISTER(Vorta::UIMapSelectorItem, "Vorta.UIMapSelectorItem") {
    using Vorta::UIMapSelectorItem;
    type.Field("ChapterNumber", &UIMapSelectorItem::ChapterNumber);
    type.Field("ChapterTitle", &UIMapSelectorItem::ChapterTitle);
    type.Field("ChapterBanner", &UIMapSelectorItem::ChapterBanner);
    type.Field("DisableSprite", &UIMapSelectorItem::DisableSprite);
    type.Field("EnabledSprite", &UIMapSelectorItem::EnabledSprite);
    type.Field("StarsCounter", &UIMapSelectorItem::StarsCounter);
    type.Field("CinematicButton", &UIMapSelectorItem::CinematicButton);
    type.Field("Chapter", &UIMapSelectorItem::Chapter);
    type.Field("ChapterTitleKey", &UIMapSelectorItem::ChapterTitleKey);
    type.Field("FirstLevelId", &UIMapSelectorItem::FirstLevelId);
    type.Method("InitCinematic", &UIMapSelectorItem::InitCinematic);
}

namespace Vorta {

// A repeated call does nothing unless forced; a forced one fetches the manager and counts the
// stars again.
void UIMapSelectorItem::Init(bool forceLoad) {
    if (IsInitialized() && !forceLoad) return;
    // This must come before the next two steps, as both require LevelManager to be set.
    LevelManager = platform::Require(VortaGameManager::Instance())->VortaLevelManager();
    // ShowStars uses the counter without checking it, so the check belongs here.
    if (StarsCounter) ShowStars();
    CheckIfAdventureIsPublished();
    UIBaseController::Init(forceLoad);
}

void UIMapSelectorItem::InitControllers(bool /*forceLoad*/) {
    // A Chapter of "3" reads "Adventure 3".
    if (auto* number = ChapterNumber.Get()) number->SetText(kChapterNumberPrefix + Chapter);
    if (auto* title = ChapterTitle.Get(); title && !ChapterTitleKey.empty())
        title->SetText(ChapterTitleKey);
    InitBanner();
    InitStarsCounter();
}

bool UIMapSelectorItem::Select() {
    return platform::Require(MapManager::Instance())->IsMapUnlocked(Chapter);
}

void UIMapSelectorItem::InitBanner() {
    // The lock is read once, so the banner and the button cannot disagree.
    const bool unlocked = Select();
    platform::Sprite* sprite = unlocked ? EnabledSprite.Get() : DisableSprite.Get();
    // If the sprite for this state is not set, the banner keeps the picture it has.
    if (auto* banner = ChapterBanner.Get(); banner && sprite) banner->SetSprite(sprite);
    if (auto* button = CinematicButton.Get()) button->SetActive(unlocked);
}

// The intro is followed by the next cinematic, while another scene is followed by the chapter's
// first level.
void UIMapSelectorItem::InitCinematic(std::string cinematicId) {
    const bool intro = cinematicId == VortaStoryGameMode::INTRO_STORY_ID;
    VortaStoryGameMode::ShowStoryScene(
        cinematicId, static_cast<int>(VortaGameModeType::Menu),
        intro ? VortaStoryGameMode::SHOW_NEXT_CINEMATIC : FirstLevelId);
}

// A top level that does not read as one (number 0) counts as none, as the level rules take it.
void UIMapSelectorItem::CheckIfAdventureIsPublished() {
    VortaLevelManager* levels = platform::Require(LevelManager.Get());
    const int first = levels->GetLevelIdNumber(FirstLevelId);
    VortaConfigManager* config = VortaConfigManager::Instance();
    // Each link is tested before the next is followed, and the line below dereferences TopLevel
    // only when all of them hold.
    const bool configured = config && config->AppConfig && config->AppConfig->TopLevel();
    const int top = configured ? levels->GetLevelIdNumber(*config->AppConfig->TopLevel()) : 0;
    // With a first level numbered 21, a top level of 20 hides the card and 21 leaves it alone. The
    // card is only switched off here, not on again.
    if (top > 0 && top < first) gameObject()->SetActive(false);
}

// The stars of the player's results in this chapter, out of three for each of its levels.
void UIMapSelectorItem::ShowStars() {
    const std::optional<int> adventure = platform::NumberFormat::TryParseInt(Chapter);
    if (!adventure) {
        platform::Log::Warning("[UIMapSelectorItem] Chapter is not a number: " + Chapter);
        StarsCounter->gameObject()->SetActive(false);
        return;
    }
    VortaPlayerManager* players =
        platform::Require(VortaGameManager::Instance())->VortaPlayerManager();
    // With 14 stars won of 30 the counter reads "14/30".
    StarsCounter->SetText(platform::TextFormat::Format(
        kStarsFormat, platform::Require(players)->GetStartsFromAdventure(*adventure),
        platform::Require(LevelManager.Get())->TotalStartsByAdventure(*adventure)));
}

}  // namespace Vorta
