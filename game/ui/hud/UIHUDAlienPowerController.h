#pragma once

#include "game/ui/base/UIBaseController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace Vorta {

// A timed power gauge: once shown it fills over RechargeTime and stays full. Hiding empties it
// and plays "out", and the container (the animator's object) goes off 1 s later unless the
// gauge is shown again first. Without an animator the container steps are skipped.
class UIHUDAlienPowerController : public UIBaseController {
    PLATFORM_TYPE(UIHUDAlienPowerController, UIBaseController)

  public:
    static constexpr const char* ANIM_TRIGGER_IN = "in";
    static constexpr const char* ANIM_TRIGGER_OUT = "out";

    platform::Ref<platform::Image> FillImage;
    float RechargeTime = 3.f;
    // Its object is the gauge's container; the first of the hierarchy when not authored.
    platform::Ref<platform::Animator> Animator;
    float CurrentRechargeTime = 0.f;
    bool IsActive = false;

    void Init(bool forceLoad) override;
    void InitControllers(bool /*forceLoad*/) override {}
    void LateUpdate() override;
    virtual void UpdateAction(float deltaTime);
    void Show();
    void Hide();
    void ShowContainer(bool show);
    void DisableContainer();
    void UpdateFillImage();

  private:
    static constexpr float kDisableDelay = 1.f;
};

}  // namespace Vorta
