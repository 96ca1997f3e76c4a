#pragma once

#include <vector>

#include "game/ui/base/UIBaseController.h"
#include "game/ui/hud/TransformContainerState.h"
#include "game/ui/hud/UIHUDSkillsController.h"
#include "game/ui/hud/UIHUDTransformController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace Vorta {

class TransformationManager;
class TransformationManagerOptions;

// The HUD's transformation buttons, one per alien of the team, run by the transformation
// manager they are initialised with. Its panels follow the device's charge: the mid-options
// panel at mid charge, every option at full charge, all out once transformed (deactivated 1 s
// later unless the panels are shown again first). Each option is visible as the options record
// says; a fourth or later option is always hidden. Missing panels, images and sprites skip
// their steps.
class UIHUDTransformContainerController : public UIBaseController {
    PLATFORM_TYPE(UIHUDTransformContainerController, UIBaseController)

  public:
    static constexpr const char* ANIM_TRIGGER_IN = "in";
    static constexpr const char* ANIM_TRIGGER_OUT = "out";

    // The glow picture at each charge level.
    platform::Ref<platform::Sprite> LowChargeSprite;
    platform::Ref<platform::Sprite> MidChargeSprite;
    platform::Ref<platform::Sprite> HighChargeSprite;
    platform::Ref<platform::Sprite> DischargeSprite;
    platform::Ref<platform::Animator> BackgroundContainer;
    platform::Ref<platform::Animator> MidOptionsContainer;
    platform::Ref<platform::Animator> AllOptionsContainer;
    platform::Ref<platform::Animator> GlowContainer;
    platform::Ref<platform::Image> GlowContainerImage;
    // The special-skill button of the alien in play.
    platform::Ref<UIHUDSkillsController> AlienPowerController;
    // Index 0 left, 1 centre, 2 right.
    std::vector<platform::Ref<UIHUDTransformController>> TransformOptions;
    TransformContainerState CurrentState = TransformContainerState::Discharged;
    // Set by the initialiser.
    platform::Ref<Vorta::TransformationManager> TransformationManager;
    bool ShowLeftOption = true;
    bool ShowCenterOption = true;
    bool ShowRightOption = true;

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;
    virtual void Init(Vorta::TransformationManager* transformationManager, bool forceLoad);
    virtual void ShowDischargedOptions();
    virtual void ShowMidChargedOptions();
    virtual void ShowFullChargedOptions(bool onlyGlow);
    virtual void ShowTransformedOptions();
    virtual void HandleOnOptionsChanged(const TransformationManagerOptions& options,
                                        bool fromTutorial);
    // A missing record changes nothing.
    virtual void SetOptions(const TransformationManagerOptions* options, bool fromTutorial);
    virtual void ApplyOptions(bool fromTutorial);
    void ShowContainers(bool show, bool onlyGlow, bool midCharge);
    void DisableAllContainers();

  private:
    void HideArrows();
    // Only when both the image and the sprite are set.
    void SetGlowSprite(platform::Sprite* sprite);
};

}  // namespace Vorta
