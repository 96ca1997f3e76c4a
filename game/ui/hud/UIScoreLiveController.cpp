/*
 * Polls the score each frame and fires the animator's trigger when the text differs. Update goes
 * through UpdateAction to UpdateValue and leaves out the base's count-down step.
 */
#include "game/ui/hud/UIScoreLiveController.h"

#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::UIScoreLiveController, "Vorta.UIScoreLiveController") {
    type.Field("ScoreAnimator", &Vorta::UIScoreLiveController::ScoreAnimator);
}

namespace Vorta {

void UIScoreLiveController::Update() {
    UpdateAction(platform::Time::deltaTime());
}

void UIScoreLiveController::UpdateAction(float /*deltaTime*/) {
    UpdateValue();
}

void UIScoreLiveController::UpdateValue() {
    // Init reaches this override too, so the first write can fire the trigger as well. Comparing
    // texts ignores score changes that do not show.
    const std::string before = ScoreText ? ScoreText->text() : std::string();
    UIScoreController::UpdateValue();
    if (ScoreAnimator && ScoreText && ScoreText->text() != before)
        ScoreAnimator->SetTrigger(ADD_SCORE_ANIM_TRIGGER);
}

}  // namespace Vorta
