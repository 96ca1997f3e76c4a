#pragma once

#include <string>
#include <vector>

#include "game/ui/base/UIWindowController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Vorta {

class UICoinsController;
class UIHUDWinConditionsController;
class UILevelPrizeController;
class UILevelStarsController;
class UILivesController;
class UIScoreController;

// The level complete window: the run's title, stars, objectives, counters and chests. Its next,
// retry and map buttons record the level in the player record (only as this pop-up, never as the
// level failed window that derives from it) and then go on: next down the post-run chain (the
// chest reward screen, else the daily challenge, else the level's active finish action, else
// the experience screen), retry through the chests to a restart, map to the map. It pauses the
// game at each showing and never resumes it. Every widget, label and clip is optional; without a
// gameplay mode the level is "" and its number 0. The back key does nothing while the daily
// challenge is available.
class UILevelCompleteController : public UIWindowController {
    PLATFORM_TYPE(UILevelCompleteController, UIWindowController)

  public:
    platform::Ref<platform::Text> Title;
    // A format of the level number; empty for "Level " and the number.
    std::string TitleFormatKey = "LEVEL_COMPLETE_TITLE";
    platform::Ref<UICoinsController> CoinsController;
    platform::Ref<UILivesController> LivesController;
    platform::Ref<UILevelStarsController> LevelStarsController;
    platform::Ref<UILevelPrizeController> PrizeController;
    platform::Ref<UIHUDWinConditionsController> WinConditionsController;
    platform::Ref<UIScoreController> ScoreController;
    // The least number of star slots a record gets.
    int MinStars = 3;
    platform::Ref<platform::AudioClip> LevelCompleteMusic;
    // The run's level, taken at each showing.
    std::string LevelId;

    // The stars a run unlocks: max(minStars, n) slots, the first n the objectives' answers and
    // the rest set; none without objectives.
    static std::vector<bool> UnlockedStars(const std::vector<bool>& objectivesMet, int minStars);

    void Init(bool forceLoad) override;
    // The star widget runs before the prize widget: three stars add a chest it then opens.
    void InitControllers(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;
    // The back key.
    void ClosePopUp(bool clearQueue) override;
    virtual void GoToMap();
    virtual void Retry();
    virtual void Next();
    virtual void RefreshPopUp();
    virtual void ShowTitleText();
    virtual void HandleOnChangeLanguage(const std::string& language);
    virtual void PlayLevelCompleteAudioClip();
    virtual void StopLevelCompleteAudioClip() {}

  protected:
    // Records the level when this is the level complete pop-up.
    void AddCompletedLevel();
    // Empties the chest rewards and the run's chests.
    static void ClearRunChests();

  private:
    bool IsLevelCompletePopUp();
    std::vector<bool> ObjectivesMet();
};

}  // namespace Vorta
