#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/WinConditionData.h"
#include "game/progression/MissionController.h"
#include "game/ui/base/UIBaseController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Vorta {

// One objective of the level as a small counter beside its icon. With UseWinConditionData it
// shows the record's target; otherwise it follows the run's tracker of that condition, counting
// up or down, and once the tracker completes it takes its accomplished look for good (until a
// forced Init). Without a tracker (outside a run) it shows the target and never completes.
// Without a text, image or animator the widget skips that part. A caption whose format fails
// is shown unformatted.
class UIWinConditionController : public UIBaseController {
    PLATFORM_TYPE(UIWinConditionController, UIBaseController)

  public:
    static constexpr const char* GOAL_DEFEAT_HOVERBOT_KEY = "LEVEL_INFO_GOAL_0004";
    static constexpr const char* GOAL_DEFEAT_FLYINGBOT_KEY = "LEVEL_INFO_GOAL_0005";
    static constexpr const char* GOAL_DEFEAT_TEDYBEAR_KEY = "LEVEL_INFO_GOAL_0006";
    static constexpr const char* GOAL_DEFEAT_FLYINGBOOKS_KEY = "LEVEL_INFO_GOAL_0007";
    static constexpr const char* GOAL_DEFEAT_GORILLAS_KEY = "LEVEL_INFO_GOAL_0009";
    static constexpr const char* GOAL_DEFEAT_COWS_KEY = "LEVEL_INFO_GOAL_0010";
    static constexpr const char* GOAL_DEFEAT_SHOOTINGBOT_KEY = "LEVEL_INFO_GOAL_0011";
    static constexpr const char* GOAL_DEFEAT_SHIELDCLOWN_KEY = "LEVEL_INFO_GOAL_0016";
    static constexpr const char* GOAL_DEFEAT_FLYCLOWN_KEY = "LEVEL_INFO_GOAL_0017";
    static constexpr const char* GOAL_DEFEAT_GIRLCLOWN_KEY = "LEVEL_INFO_GOAL_0018";
    static constexpr const char* GOAL_DEFEAT_KNIGHT_KEY = "LEVEL_INFO_GOAL_0019";
    static constexpr const char* GOAL_DEFEAT_GIANTBEARS_KEY = "LEVEL_INFO_GOAL_0020";

    platform::Ref<platform::Text> WinConditionText;
    platform::Ref<platform::Image> WinConditionImage;
    platform::Ref<platform::Animator> Animator;
    // One per map, by map id.
    std::vector<platform::Ref<platform::Sprite>> EnemiesAdventureSprites;
    // By map and enemy type (see CheckSpriteForEnemyType).
    std::vector<platform::Ref<platform::Sprite>> EnemiesSprites;
    std::string IdleTriggerName = "in";
    std::string CompletedTriggerName = "complete";
    bool CompleteWithAnimation = false;
    bool UseWinConditionData = true;
    platform::Ref<platform::RectTransform> AccomplishedContainer;

    // Set by the list.
    bool IsDecremental = false;
    bool ShowTotalCount = false;
    bool IsCounter = true;
    std::shared_ptr<PlexaRunnerEngine::WinConditionData> WinConditionData;

    // The tracker followed; not owned.
    platform::Ref<Vorta::MissionController> MissionController;
    float ObjectiveCount = 0.f;
    float CurrentObjectiveCount = 0.f;
    // The caption's text key outside counter mode.
    std::string NotCounterTextKey;
    bool IsActive = false;

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;
    // Only while active: the count, the caption, then the completion check.
    virtual void WinConditionUpdated();
    virtual void UpdateWinConditionText();
    // Never below 0; 0 for a target display.
    virtual float UpdateObjectiveCount();
    virtual std::string GetWinConditionText();
    // True once the widget is no longer active: its tracker completed. A target display always
    // answers false.
    virtual bool CheckWinCondition();
    virtual void ShowWinConditionAccomplished();
    virtual void LoadMissionController();
    // The win-condition kind the widget shows; 0 for the base.
    virtual int GetWinConditionType();
    virtual void LoadWinCondition();
    // Kills by type and kills take their icon from the map of the level; others keep theirs.
    virtual void LoadWinConditionImage(
        std::shared_ptr<PlexaRunnerEngine::WinConditionData> winConditionData);
    virtual void HandleOnMissionUpdated(Vorta::MissionController* controller);
    virtual void HandleOnMissionCompleted(Vorta::MissionController* controller);
    virtual void HandleOnAllMissionCompleted();
    // The map's own enemy picture, for map ids "0" to "5".
    virtual void CheckSpriteForAdventure();
    // The picture and caption key of the record's first valid enemy type on the level's map;
    // a pair the map has no such enemy for changes nothing.
    virtual void CheckSpriteForEnemyType();
    virtual void HandleOnChangeLanguage();

  protected:
    // The gameplay mode's level, else the next level to play.
    static std::string IconLevelId();

  private:
    void HandleOnLanguageChanged(const std::string& iso);

    // The record the icon was last loaded for.
    std::shared_ptr<PlexaRunnerEngine::WinConditionData> iconRecord_;
};

}  // namespace Vorta
