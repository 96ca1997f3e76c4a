/*
 * Sets up the main-menu window's children and routes its buttons to the pager, the pop-ups or the
 * game manager. Nearly every decision rests on the pager's IsShowed flag, read directly or through
 * IsPagerOpen. Section buttons hide the events banner first and then open or close the pager; the
 * back key and the run button check the flag before acting. Header is switched opposite to the
 * pager by ShowSection.
 */
#include "game/ui/menus/UIHUDMenu.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "game/flow/VortaGameManager.h"
#include "game/progression/ArchievementsManager.h"
#include "game/progression/DailyChallengeManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/menus/UIHUDEventsController.h"
#include "game/ui/menus/UIHUDLevelDetailsController.h"
#include "game/ui/menus/UIHUDMenuController.h"
#include "game/ui/menus/UIHUDMenuScoreboardController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDMenu, "Vorta.UIHUDMenu") {
    using Vorta::UIHUDMenu;
    type.Field("ScoreboardController", &UIHUDMenu::ScoreboardController);
    type.Field("MenuController", &UIHUDMenu::MenuController);
    type.Field("EventsController", &UIHUDMenu::EventsController);
    type.Field("LevelDetails", &UIHUDMenu::LevelDetails);
    type.Field("Header", &UIHUDMenu::Header);
    type.Field("DailyChallengeButton", &UIHUDMenu::DailyChallengeButton);
    type.Field("AchievementsButton", &UIHUDMenu::AchievementsButton);
    type.Method("ShowStore", &UIHUDMenu::ShowStore);
    type.Method("ShowMap", &UIHUDMenu::ShowMap);
    type.Method("ShowTeam", &UIHUDMenu::ShowTeam);
    type.Method("ShowSettings", &UIHUDMenu::ShowSettings);
    type.Method("OpenChallenge", &UIHUDMenu::OpenChallenge);
    type.Method("OpenAchievements", &UIHUDMenu::OpenAchievements);
    type.Method("Run", &UIHUDMenu::Run);
}

namespace Vorta {

namespace {

// An unassigned reference is skipped, so a layout may leave either button out.
void ShowIf(const platform::Ref<platform::RectTransform>& button, bool show) {
    if (button) button->gameObject()->SetActive(show);
}

}  // namespace

void UIHUDMenu::InitControllers(bool forceLoad) {
    if (auto* scoreboard = ScoreboardController.Get()) scoreboard->Init(forceLoad);
    if (auto* pager = MenuController.Get()) pager->Init(forceLoad);
    // Forced even when forceLoad is false, so the next level's details are loaded afresh each time
    // this runs.
    if (auto* details = LevelDetails.Get()) details->Init(true);
    const auto* daily = DailyChallengeManager::Instance();
    // A missing manager counts as the feature being off, so the button is hidden; the achievements
    // button follows the same rule.
    ShowIf(DailyChallengeButton, daily && daily->IsDailyChallengeEnable);
    const auto* achievements = ArchievementsManager::Instance();
    ShowIf(AchievementsButton, achievements && achievements->IsArchievementEnable);
    if (auto* game = VortaGameManager::Instance()) game->SetTapToRunEnabled(false);
}

void UIHUDMenu::BackButtonPressed(bool thereArePopUpsInQueue) {
    if (!thereArePopUpsInQueue && !IsPagerOpen()) {
        if (auto* popUps = VortaPopUpManager::Instance())
            popUps->Show(static_cast<int>(VortaPopUpType::ExitGame), true);
        // Returning here keeps one key press from also reaching the pager.
        return;
    }
    // Reached when the pager is open or pop-ups are queued. The pager makes its own checks: if it
    // is closed, or a previous pop-up exists, it ignores the key.
    if (auto* pager = MenuController.Get()) pager->BackButtonPressed(thereArePopUpsInQueue);
}

void UIHUDMenu::ShowStore() {
    ShowSectionWithoutBanner(MenuSection::Store);
}

void UIHUDMenu::ShowMap() {
    ShowSectionWithoutBanner(MenuSection::Map);
}

void UIHUDMenu::ShowTeam() {
    ShowSectionWithoutBanner(MenuSection::Team);
}

void UIHUDMenu::ShowSectionWithoutBanner(MenuSection section) {
    // The banner goes even when the call ends up closing the pager, or when there is no pager at
    // all.
    if (auto* banner = EventsController.Get()) banner->Hide();
    ShowSection(section);
}

// Works on the pager's Open and Close directly, not through its OpenSection, so no section
// tutorial is started and the menu game mode is not told. With Map open, ShowStore closes the
// pager; a second ShowStore opens it on Store.
void UIHUDMenu::ShowSection(MenuSection section) {
    auto* pager = MenuController.Get();
    if (!pager) {
        PlexaRunnerEngine::Debug::LogWarning("[UIHUDMenu] There is no Menu Controller");
        return;
    }
    if (pager->IsShowed) {
        pager->Close(true, nullptr);
        ShowIf(Header, true);
    } else {
        // Must come before Open, which reads StartingSection to choose the page, and after any
        // Close, which resets it to None.
        pager->StartingSection = section;
        pager->Open(false, nullptr);
        ShowIf(Header, false);
    }
}

void UIHUDMenu::ShowSettings() {
    ShowPopUp(static_cast<int>(VortaPopUpType::Settings), true);
}

void UIHUDMenu::OpenChallenge() {
    ShowPopUp(static_cast<int>(VortaPopUpType::DailyChallenge), true);
}

void UIHUDMenu::OpenAchievements() {
    ShowPopUp(static_cast<int>(VortaPopUpType::AchievementsPopUp), true);
}

void UIHUDMenu::Run() {
    if (IsPagerOpen()) return;
    if (auto* game = VortaGameManager::Instance()) game->TapToRun(nullptr);
}

// A missing pager counts as closed. So does one whose flag was lowered for the adventure selector,
// although its pages have not been closed.
bool UIHUDMenu::IsPagerOpen() const {
    return MenuController && MenuController->IsShowed;
}

}  // namespace Vorta
