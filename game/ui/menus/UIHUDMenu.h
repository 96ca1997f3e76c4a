#pragma once

#include "game/flow/MenuSection.h"
#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Vorta {

class UIHUDEventsController;
class UIHUDLevelDetailsController;
class UIHUDMenuController;
class UIHUDMenuScoreboardController;

// The main-menu window of the menu mode: counters, the next level's details, the events
// banner, the run, settings, daily-challenge and achievements buttons and the section pager.
// The run button and the exit pop-up on the back key act only while the pager is closed; the
// back key closes an open pager. Missing children are skipped; a section button without a
// pager logs a warning.
class UIHUDMenu : public UIWindowController {
    PLATFORM_TYPE(UIHUDMenu, UIWindowController)

  public:
    platform::Ref<UIHUDMenuScoreboardController> ScoreboardController;
    // The section pager.
    platform::Ref<UIHUDMenuController> MenuController;
    platform::Ref<UIHUDEventsController> EventsController;
    platform::Ref<UIHUDLevelDetailsController> LevelDetails;
    // Shown while the pager is closed.
    platform::Ref<platform::RectTransform> Header;
    // Shown only while their feature is enabled.
    platform::Ref<platform::RectTransform> DailyChallengeButton;
    platform::Ref<platform::RectTransform> AchievementsButton;

    void InitControllers(bool forceLoad) override;
    void BackButtonPressed(bool thereArePopUpsInQueue) override;
    // The events banner hides before the section opens.
    virtual void ShowStore();
    virtual void ShowMap();
    virtual void ShowTeam();
    // Closes an open pager whatever the section; opens a closed one on the section.
    virtual void ShowSection(MenuSection section);
    virtual void ShowSettings();
    virtual void OpenChallenge();
    virtual void OpenAchievements();
    virtual void Run();

  private:
    void ShowSectionWithoutBanner(MenuSection section);
    bool IsPagerOpen() const;
};

}  // namespace Vorta
