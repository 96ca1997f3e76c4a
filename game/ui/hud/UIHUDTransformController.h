#pragma once

#include "game/aliens/TransformationManager.h"
#include "game/ui/base/UIBaseController.h"
#include "game/ui/hud/UIHUDCharacterPortraitController.h"
#include "game/ui/menus/UIHUDAlien.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vorta {

// One transformation button: it stands for a team position, shows that alien and passes its
// tap to the transformation manager, which decides whether the transformation happens. A tap
// while the hero is dead leaves the portrait; without a manager a tap does nothing.
class UIHUDTransformController : public UIBaseController {
    PLATFORM_TYPE(UIHUDTransformController, UIBaseController)

  public:
    using AlienSelectionPosition = Vorta::TransformationManager::AlienSelectionPosition;

    AlienSelectionPosition AlienPosition = AlienSelectionPosition::Left;
    // The portrait to update on a tap.
    platform::Ref<UIHUDCharacterPortraitController> PortraitController;
    // The tap transforms into a team member drawn at random.
    bool RandomTransform = false;
    // The alien's picture on the button.
    platform::Ref<UIHUDAlien> Avatar;
    // The tutorial arrow pointing at the button.
    platform::Ref<platform::GameObject> Arrow;
    // Set by the initialiser.
    platform::Ref<Vorta::TransformationManager> TransformationManager;

    void InitControllers(bool forceLoad) override;
    virtual void Init(Vorta::TransformationManager* transformationManager, bool forceLoad);
    using UIBaseController::Init;
    virtual void SetShowed(bool showed);
    virtual void SetArrow(bool showed);
    // The button's tap.
    virtual void TransformIntoAlien();
    // Left, centre or right, uniformly.
    static AlienSelectionPosition RandomPosition();
};

}  // namespace Vorta
