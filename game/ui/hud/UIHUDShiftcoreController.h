#pragma once

#include "game/ui/base/UIBaseController.h"
#include "game/ui/hud/UIHUDShiftcoreChargeEffectController.h"
#include "game/ui/hud/UIHUDShiftcoreCrystalsController.h"
#include "game/ui/hud/UIHUDTransformContainerController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace PlexaRunnerEngine {
class GameCharacter;
}

namespace Vorta {

class TransformationManager;

// The wrist-device gauge: its fill rises with the recharge, stays full while charged and falls
// with the remaining transformation time; its picture, animation and the option panels follow
// the device's charge events. While hidden it misses them; shown again it takes the mid-charge
// presentation until the next charge event. Without the hero's device the fill is left alone;
// missing images, sprites or animator skip their steps.
class UIHUDShiftcoreController : public UIBaseController {
    PLATFORM_TYPE(UIHUDShiftcoreController, UIBaseController)

  public:
    static constexpr const char* ANIM_TRIGGER_IN = "in";
    static constexpr const char* ANIM_TRIGGER_OUT = "out";
    static constexpr const char* ANIM_TRIGGER_MID_CHARGED = "mid_charged";

    // The gauge object's own animator when not set.
    platform::Ref<platform::Animator> ThisAnimator;
    // Its fill amount is the gauge value.
    platform::Ref<platform::Image> FillImage;
    platform::Ref<platform::Sprite> LowChargeSprite;
    platform::Ref<platform::Sprite> MidChargeSprite;
    platform::Ref<platform::Sprite> HighChargeSprite;
    platform::Ref<platform::Sprite> DischargeSprite;
    platform::Ref<UIHUDTransformContainerController> TransformOptionsController;
    platform::Ref<UIHUDShiftcoreChargeEffectController> ChargedEffectController;
    platform::Ref<UIHUDShiftcoreCrystalsController> CrystalsController;
    // Taken from the hero.
    platform::Ref<Vorta::TransformationManager> TransformationManager;
    // Charged, or an alien is in play.
    bool IsCharged = false;

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;
    void LateUpdate() override;
    virtual void UpdateAction(float deltaTime);
    // Resets the "in", "mid_charged" and "out" triggers.
    virtual void ResetTigger();
    virtual void HandleOnShiftcoreCharged();
    virtual void HandleOnShiftcoreMidCharged();
    virtual void HandleOnShiftcoreHighCharged();
    virtual void HandleOnTransformed(PlexaRunnerEngine::GameCharacter* character);
    virtual void HandleOnTransformationEnds(PlexaRunnerEngine::GameCharacter* character);
    virtual void UpdateFillImage(float amount, bool isTransformed);
    void SetCharged(bool charged) { IsCharged = charged; }

  private:
    // Enables the animator first; nothing without one.
    void Trigger(const char* name);
    // Only when both the image and the sprite are set.
    void SetFillSprite(platform::Sprite* sprite);
};

}  // namespace Vorta
