/*
 * Gives the last step a timed exit: NextStep starts the out animation, FinishAfterOut waits for
 * it, and FinishTutorial hides and destroys the object. Earlier steps use the base's NextStep.
 */
#include "game/ui/hud/UITutorialDailyChallenge.h"

#include "platform/anim/Animator.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UITutorialDailyChallenge, "Vorta.UITutorialDailyChallenge") {}

namespace Vorta {
namespace {

constexpr float kOutTime = 0.7f;
constexpr float kDestroyDelay = 1.f;

}  // namespace

void UITutorialDailyChallenge::NextStep() {
    // A second click during the wait would otherwise start another finishing routine.
    if (leaving_) return;
    const int lastStep = static_cast<int>(TutorialsSteps.size()) - 1;
    // Skipping from an earlier step also comes this way, so it finishes without the out animation.
    // With no steps lastStep is -1, and the indexing below is not reached.
    if (ActualStep != lastStep) {
        UITutorial::NextStep();
        return;
    }
    leaving_ = true;
    platform::GameObject* step = TutorialsSteps[static_cast<std::size_t>(ActualStep)].Get();
    if (auto* animator = step ? step->GetComponent<platform::Animator>() : nullptr)
        animator->SetTrigger(OUT_TRIGGER_NAME);
    // The wait is the same without an animator. The object hides 0.7 s after the click and is
    // destroyed 1 s after that.
    StartRoutine(FinishAfterOut());
}

void UITutorialDailyChallenge::FinishTutorial() {
    InCourse = false;
    gameObject()->SetActive(false);
    platform::Object::Destroy(gameObject(), kDestroyDelay);
}

void UITutorialDailyChallenge::TutorialAction() {
    NextStep();
}

platform::Routine UITutorialDailyChallenge::FinishAfterOut() {
    co_await platform::WaitForSeconds{kOutTime};
    FinishTutorial();
}

}  // namespace Vorta
