/*
 * Finds the tutorial window on screen, gives it a reading time and then delivers the gesture its
 * current step asks for through the scripted input, telling the caller whether a window is up.
 */
#include "game/flow/TutorialAnswerer.h"

#include "app/InputScript.h"
#include "app/ScriptedInput.h"
#include "game/progression/GameTutorialEvent.h"
#include "game/progression/TutorialGestureEnum.h"
#include "game/progression/TutorialManager.h"
#include "platform/core/GameObject.h"
#include "platform/loop/Time.h"

namespace Vorta::testing {

namespace {

using Gesture = vorta_app::ScriptEvent::Kind;

constexpr const char* kCentreOption = "TransformOptionCenter";

}  // namespace

bool TutorialAnswerer::Frame() {
    TutorialManager* tutorials = TutorialManager::Instance();
    GameTutorialEvent* window = tutorials ? tutorials->ActualTutorial.Get() : nullptr;
    if (!window || !window->gameObject()->activeInHierarchy() || !window->TutorialInstance ||
        window->ActualStep >= int(window->TutorialInstance->Steps.size())) {
        // Dropping the deadline lets the next window start with a full reading time.
        answerAt_ = -1.0;
        return false;
    }
    const double now = platform::Time::unscaledTime();
    if (answerAt_ < 0.0) answerAt_ = now + kReadingTime;
    if (now < answerAt_) return true;
    static constexpr Gesture kAnswers[] = {Gesture::SwipeRight, Gesture::SwipeLeft,
                                           Gesture::SwipeUp, Gesture::SwipeDown};
    const int asked = window->TutorialInstance->Steps[size_t(window->ActualStep)]->GestureId;
    // A step id at or past Transformation is answered by name on the HUD; of the rest, 0 to 3
    // index the swipes, and a negative id or one above 3 becomes a tap.
    if (asked >= int(TutorialGestureEnum::Transformation)) {
        transformationAsked_ = true;
        vorta_app::ScriptedInput::Deliver({.kind = Gesture::Click, .name = kCentreOption});
    } else {
        vorta_app::ScriptedInput::Deliver(
            {.kind = asked >= 0 && asked <= 3 ? kAnswers[asked] : Gesture::Tap});
    }
    // The next answer waits again, so a step still up 0.5 s later is answered once more.
    answerAt_ = now + kReadingTime;
    return true;
}

}  // namespace Vorta::testing
