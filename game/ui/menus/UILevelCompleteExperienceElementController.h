#pragma once

#include <memory>

#include "game/ui/base/UIWindowController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace PlexaRunnerEngine {
class CharacterLevelData;
class PlayerCharacterLevelData;
}  // namespace PlexaRunnerEngine

namespace Vorta {

class PlayerShiftcoreData;
class ShiftcoreLevelData;
class UIAlienAvatar;
class UIShiftcoreAvatar;

// The gain pop-in an avatar shows over itself while its bar fills: it comes in ("alienExp"),
// grows its bar from the share held before the run's gain to the share held now at one bar a
// second, goes out ("alienExpOut"), reports the end (the device's end apart) and hides. The
// device's bar starts growing once the pop-in is in. At the last level its bar is only shown
// full; no gain shows nothing. Without an animator the animations are skipped: the bar grows at
// once and the end is reported as the bar is full. Without saved data the character counts as
// holding 1000 experience.
class UILevelCompleteExperienceElementController : public UIWindowController {
    PLATFORM_TYPE(UILevelCompleteExperienceElementController, UIWindowController)

  public:
    static constexpr const char* ANIM_ALIEN_EXP_TRIGGER = "alienExp";
    static constexpr const char* ANIM_ALIEN_EXP_OUT_TRIGGER = "alienExpOut";

    static platform::Event<> OnFinishFill;
    static platform::Event<> OnFinishFillShiftcore;

    platform::Ref<platform::Image> AvatarImage;
    platform::Ref<platform::Image> CurrentExpFillImage;
    platform::Ref<platform::Image> NextExpFillImage;
    float FillSpeed = 0.05f;
    float StartFill = 0.f;
    float EndFill = 0.f;
    bool StartToFill = false;
    std::shared_ptr<PlexaRunnerEngine::CharacterLevelData> CharacterLevelData;
    std::shared_ptr<PlexaRunnerEngine::PlayerCharacterLevelData> PlayerCharacterLevelData;
    std::shared_ptr<Vorta::ShiftcoreLevelData> ShiftcoreLeveData;
    std::shared_ptr<PlayerShiftcoreData> PlayerShiftcoreLevelData;
    bool isShiftcoreFilled = false;
    platform::Ref<platform::Animator> animator;

    void InitAlienExp(UIAlienAvatar* avatar, float nextExp, platform::Sprite* sprite);
    void InitShiftcoreExp(UIShiftcoreAvatar* avatar, float nextExp);
    virtual void FillExperienceBar(float finalExp);
    virtual void FillShiftcoreExperienceBar(float finalExp);
    void Update() override;
    void OnAnimationFinishedCallback(platform::Animator& animator,
                                     const platform::AnimatorStateInfo& stateInfo,
                                     int layerIndex) override;
    // From the start of a growing fill until its end is reported.
    bool IsShowingGain() const { return showingGain_; }

  private:
    // Shows the pop-in for a started gain; a growing one comes in first.
    void Show(bool growing, bool growOnceIn);
    void FinishFill();
    void ReportFinish();

    bool showingGain_ = false;
    bool growOnceIn_ = false;
};

}  // namespace Vorta
