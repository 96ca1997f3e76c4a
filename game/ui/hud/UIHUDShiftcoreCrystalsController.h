#pragma once

#include <vector>

#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace PlexaRunnerEngine {
class GameCharacter;
}

namespace Vorta {

class TransformationManager;

// The ring of crystals beside the wrist-device gauge: shown with the high, mid and low
// picture as a transformation's time runs out, hidden when it ends.
class UIHUDShiftcoreCrystalsController : public UIBaseController {
    PLATFORM_TYPE(UIHUDShiftcoreCrystalsController, UIBaseController)

  public:
    std::vector<platform::Ref<platform::Image>> Crystals;
    platform::Ref<platform::Sprite> HighChargedSprite;
    platform::Ref<platform::Sprite> MidChargedSprite;
    platform::Ref<platform::Sprite> LowChargedSprite;
    platform::Ref<Vorta::TransformationManager> TransformationManager;

    void InitControllers(bool /*forceLoad*/) override {}
    void BindEvents() override;
    void UnBindEvents() override;
    virtual void UpdateAction(float /*deltaTime*/) {}
    virtual void HandleOnTransformationMidTime();
    virtual void HandleOnTransformed(PlexaRunnerEngine::GameCharacter* character);
    virtual void HandleOnTransformationEnds(PlexaRunnerEngine::GameCharacter* character);
    virtual void HandleOnTransformationEnding();
    // Each crystal is shown exactly when a sprite is given, with that sprite.
    void SetCrystalsSprite(platform::Sprite* sprite);
};

}  // namespace Vorta
