#pragma once

#include <string>
#include <vector>

#include "game/ui/menus/UITeamConfigController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace Vorta {

class UIAlienAvatar;
class UIExperienceController;
class UIScoreController;
class UIShiftcoreAvatar;
class VortaExperienceObject;

// The experience screen at the end of the post-run chain. Each showing credits the run's
// experience and hard coins once (its experience widget) and draws the team, the device and the
// counters. On the first showing of a window instance the aliens' bars fill one after the
// other, each waiting for its gain pop-in, then the device's; then the score bar drains while
// the counter climbs and one orb a frame flies to the hard-coin counter. An alien at its highest
// level, no gain or a missing avatar or pop-in waits 0.2 s instead; when the device shows no
// pop-in (at its highest level, or no alien avatars at all) the score bar starts at once. A
// later showing draws everything at once. Next goes to the next level's info, or to the map
// beyond the last level or the configured top; upgrade levels up every ready character and
// shows the upgrade complete pop-up with those that went up (as next when none did). Closing an
// upgrade screen opened from here redraws the screen without crediting again. Missing widgets,
// the orb template, its flight objects or the camera are skipped.
class UILevelCompleteExperienceController : public UITeamConfigController {
    PLATFORM_TYPE(UILevelCompleteExperienceController, UITeamConfigController)

  public:
    static constexpr const char* TITLE_FORMAT_KEY = "LEVEL_COMPLETE_EXP_TITLE";
    static constexpr const char* ANIM_WIN_EXP_TRIGGER = "win";

    std::string UITutorialIDShiftcore = "Upgrade_Screen_Shiftcore";
    platform::Ref<platform::Text> Title;
    platform::Ref<UIExperienceController> ExperienceController;
    platform::Ref<UIScoreController> ScoreController;
    std::string LevelId;
    std::vector<platform::Ref<UIAlienAvatar>> AlienAvatars;
    platform::Ref<UIShiftcoreAvatar> ShiftcoreAvatar;
    float FillBarsDelay = 1.f;
    // The fill sequence has not run yet for this window instance.
    bool FirstLaunch = true;
    platform::Ref<VortaExperienceObject> ExperienceParticle;
    platform::Ref<platform::GameObject> ExperienceInit;
    platform::Ref<platform::GameObject> ExperienceFinish;
    platform::Ref<platform::Camera> ExperienceCamera;
    float ShiftcoreExp = 0.f;
    // The aliens' gains of the last fill sequence, in avatar order.
    std::vector<float> AliensExp;
    bool isFinishFill = false;

    void InitControllers(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;
    bool CheckForTutorials() override;
    // The back key: as next.
    void ClosePopUp(bool clearQueue) override;
    virtual void FillBars();
    virtual void GoToMap();
    virtual void Next();
    virtual void ShowNextLevelInfo();
    virtual void ShowTitleText();
    virtual void HandleOnChangeLanguage(const std::string& language);
    virtual void FillTeamExperienceBar();
    virtual void FillTeamExperienceBarInstant();
    virtual void FillShiftcoreExperienceBar(bool checkOnly);
    // Some alien avatar is ready to go up a level.
    virtual bool UpgradeReady();
    virtual bool UpgradeShiftcoreReady();
    // True without a configured top level.
    virtual bool IsAvailableLevel(const std::string& levelId);
    void UpgradeCharacters();
    void HandleOnImproveScreenClosed();

  private:
    // The screen's steps; the run is credited only with `credit`.
    void ShowScreen(bool forceLoad, bool credit);
    platform::Routine FillTeamExperienceBarCoroutine();
    platform::Routine AddExperienceCoroutine(float amount);
    void HandleOnImproveAlienClosed();
    void HandleOnExperienceAdded(float amount);
    void HandleOnFinishFill() { isFinishFill = true; }
    void OnOrbArrived();
    float ScoreOf(const std::string& characterId) const;
    static std::string CharacterIdOf(const UIAlienAvatar& avatar);
    int AlienGain(const UIAlienAvatar* avatar) const;

    platform::RoutineHandle fillRoutine_;
};

}  // namespace Vorta
