#pragma once

#include <string>

#include "game/ui/hud/UIScoreController.h"
#include "platform/anim/Animator.h"

namespace Vorta {

// The score refreshed every frame, playing "AddScore" each time its text changes. It never
// counts down.
class UIScoreLiveController : public UIScoreController {
    PLATFORM_TYPE(UIScoreLiveController, UIScoreController)

  public:
    static constexpr const char* ADD_SCORE_ANIM_TRIGGER = "AddScore";

    platform::Ref<platform::Animator> ScoreAnimator;

    void Update() override;
    virtual void UpdateAction(float deltaTime);
    void UpdateValue() override;
};

}  // namespace Vorta
