#pragma once

#include "game/ui/base/UIBaseController.h"
#include "game/ui/hud/UIHUDCharacterPortraitController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace PlexaRunnerEngine {
class GameCharacter;
}

namespace Vorta {

class TransformationManager;

// The charge effect beside the wrist-device gauge: it marks the phases of a transformation and
// its tap transforms into a team member drawn at random. The tap is refused on the levels that
// teach the device, while the hero is dying, without a manager and below the mid charge.
class UIHUDShiftcoreChargeEffectController : public UIBaseController {
    PLATFORM_TYPE(UIHUDShiftcoreChargeEffectController, UIBaseController)

  public:
    static constexpr const char* ANIM_TRIGGER_IN = "in";
    static constexpr const char* ANIM_TRIGGER_OUT = "out";

    platform::Ref<platform::Animator> ThisAnimator;
    platform::Ref<platform::Image> ChargedEffect;
    platform::Ref<platform::Sprite> HighChargedSprite;
    platform::Ref<platform::Sprite> MidChargedSprite;
    platform::Ref<platform::Sprite> LowChargedSprite;
    platform::Ref<UIHUDCharacterPortraitController> PortraitController;
    platform::Ref<Vorta::TransformationManager> TransformationManager;

    void InitControllers(bool /*forceLoad*/) override {}
    void BindEvents() override;
    void UnBindEvents() override;
    virtual void UpdateAction(float /*deltaTime*/) {}
    virtual void HandleOnTransformationMidTime();
    virtual void HandleOnTransformed(PlexaRunnerEngine::GameCharacter* character);
    virtual void HandleOnTransformationEnds(PlexaRunnerEngine::GameCharacter* character);
    virtual void HandleOnTransformationEnding();
    // The effect's tap.
    virtual void RandomTransformation();
    void ShowChargedEffect(bool show);
    void HideChargedEffect();

  private:
    // Enables the animator first; nothing without one.
    void Trigger(const char* name);
    // Only when both the image and the sprite are set.
    void SetEffectSprite(platform::Sprite* sprite);
};

}  // namespace Vorta
