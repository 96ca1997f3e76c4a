/*
 * Plays a tutorial pop-up step by step. Init takes the record from TutorialManager and
 * StartTutorial opens its first step: it pauses the game, creates the step's gesture object and
 * shows the caption. Input events are passed on to that gesture, and NextStep swaps in the
 * following step until none is left, when FinishTutorial gives the inputs back and reports the
 * end. The methods share TutorialInstance, ActualStep and ActualGesture; CurrentStep is the
 * checked way to the step, and gives null before a record is set and after the last step.
 */
#include "game/progression/GameTutorialEvent.h"

#include "PlexaRunnerEngine/input/InputManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/hero/VortaPlayerController.h"
#include "game/progression/TutorialCharacterType.h"
#include "game/progression/TutorialGestureEnum.h"
#include "game/progression/TutorialManager.h"
#include "game/services/VortaLanguageManager.h"
#include "game/ui/base/UIWindowManager.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

PLATFORM_REGISTER(Vorta::GameTutorialEvent, "Vorta.GameTutorialEvent") {
    using Vorta::GameTutorialEvent;
    type.Field("Gestures", &GameTutorialEvent::Gestures);
    type.Field("TutorialText", &GameTutorialEvent::TutorialText);
    type.Field("ContinueButton", &GameTutorialEvent::ContinueButton);
    type.Field("MirelSprite", &GameTutorialEvent::MirelSprite);
    type.Field("KadeSprite", &GameTutorialEvent::KadeSprite);
    type.Field("BossSprite", &GameTutorialEvent::BossSprite);
    type.Field("TutorialArrow", &GameTutorialEvent::TutorialArrow);
    type.Field("ArrowAnimator", &GameTutorialEvent::ArrowAnimator);
    type.Method("NextStep", &GameTutorialEvent::NextStep);
}

namespace Vorta {

using PlexaRunnerEngine::InputEventArgs;
using PlexaRunnerEngine::InputManager;

platform::Event<std::shared_ptr<TutorialData>> GameTutorialEvent::OnStartTutorialEvent;
platform::Event<std::shared_ptr<TutorialData>> GameTutorialEvent::OnEndTutorialEvent;

namespace {

// Arrow gestures have the ids from 0 up to this one, and those ids index the angle and trigger
// tables below. A change to the enum's order must be made in both tables too.
constexpr int kLastArrowGesture = static_cast<int>(TutorialGestureEnum::SwipeDownEvent);

bool IsArrowGesture(int gesture) {
    return gesture >= 0 && gesture <= kLastArrowGesture;
}

}  // namespace

// A cached window shown again starts over from the manager's current record.
void GameTutorialEvent::Init(bool forceLoad) {
    UIWindowController::Init(forceLoad);
    // The arrow's animator is found below the window, but the window itself has no animation:
    // it opens and closes at once.
    if (Animator.Get() == ArrowAnimator.Get()) Animator = nullptr;
    TutorialManager* tutorials = TutorialManager::Instance();
    // Without a record nothing is touched, so whatever an earlier showing set up stays as it was.
    if (!tutorials || !tutorials->ActualTutorialData) return;
    if (Gestures.empty()) platform::Log::Warning("[GAME TUTORIAL EVENT]TutorialGestures are empty");
    CleanTutorialEvent();
    // A delayed pause left from an earlier showing would otherwise fire in the middle of this one.
    StopRoutine(pendingPause_);
    inputsStayOff_ = false;
    TutorialInstance = tutorials->ActualTutorialData;
    Steps = int(TutorialInstance->Steps.size());
    const auto& steps = TutorialInstance->Steps;
    if (ContinueButton && !steps.empty() && steps.front() &&
        steps.front()->GestureId == static_cast<int>(TutorialGestureEnum::Continue))
        ContinueButton->SetActive(true);
    ActualStep = 0;
    ShowPortrait(TutorialInstance->Character);
    StartTutorial();
}

void GameTutorialEvent::ShowPortrait(int character) {
    if (!MirelSprite || !KadeSprite || !BossSprite) return;
    // At most one portrait is visible; a character value outside these three hides them all.
    MirelSprite->SetActive(character == static_cast<int>(TutorialCharacterType::Mirel));
    KadeSprite->SetActive(character == static_cast<int>(TutorialCharacterType::Kade));
    BossSprite->SetActive(character == static_cast<int>(TutorialCharacterType::Boss));
}

// Gestures that closed the previous pop-up must not reach the new step.
void GameTutorialEvent::OnEnable() {
    StartRoutine(BindAfterDelay());
}

void GameTutorialEvent::OnDisable() {
    UnBindEvents();
}

platform::Routine GameTutorialEvent::BindAfterDelay() {
    co_await platform::WaitForSeconds{kBindDelay};
    // The window may have been disabled during the wait. OnDisable has then already run, and
    // binding now would leave handlers on a hidden window.
    if (isActiveAndEnabled()) BindEvents();
}

void GameTutorialEvent::BindEvents() {
    InputManager::Tap.Subscribe(this, &GameTutorialEvent::SingleTap);
    InputManager::SwipeLeft.Subscribe(this, &GameTutorialEvent::MoveLeft);
    InputManager::SwipeRight.Subscribe(this, &GameTutorialEvent::MoveRight);
    InputManager::SwipeUp.Subscribe(this, &GameTutorialEvent::MoveUp);
    InputManager::SwipeDown.Subscribe(this, &GameTutorialEvent::MoveDown);
}

void GameTutorialEvent::UnBindEvents() {
    InputManager::Tap.Unsubscribe(this, &GameTutorialEvent::SingleTap);
    InputManager::SwipeLeft.Unsubscribe(this, &GameTutorialEvent::MoveLeft);
    InputManager::SwipeRight.Unsubscribe(this, &GameTutorialEvent::MoveRight);
    InputManager::SwipeUp.Unsubscribe(this, &GameTutorialEvent::MoveUp);
    InputManager::SwipeDown.Unsubscribe(this, &GameTutorialEvent::MoveDown);
}

// A fresh window starts as it is made, before the pop-up it replaces goes; that one's going
// resumes the game, so the step's pause is taken again once this window is shown.
void GameTutorialEvent::HandleOnPopUpShowed(PlexaRunnerEngine::UIManager* window) {
    UIWindowController::HandleOnPopUpShowed(window);
    UIWindowManager* manager = WindowManager.Get();
    // While a delayed pause is still waiting, pausing here would cut the step's delay short; the
    // routine takes the pause itself.
    if (window && manager && window == manager && !pendingPause_.IsRunning()) PauseGame();
}

void GameTutorialEvent::SingleTap(std::shared_ptr<InputEventArgs> /*e*/) {
    // Taps and swipes only reach the gesture of the current step. A step without a matching
    // gesture has none, and its input is ignored.
    if (GestureTutorialEvent* gesture = ActualGesture.Get()) gesture->OnTap();
}

void GameTutorialEvent::MoveLeft(std::shared_ptr<InputEventArgs> /*e*/) {
    if (GestureTutorialEvent* gesture = ActualGesture.Get()) gesture->OnSwipeLeft();
}

void GameTutorialEvent::MoveRight(std::shared_ptr<InputEventArgs> /*e*/) {
    if (GestureTutorialEvent* gesture = ActualGesture.Get()) gesture->OnSwipeRight();
}

void GameTutorialEvent::MoveDown(std::shared_ptr<InputEventArgs> /*e*/) {
    if (GestureTutorialEvent* gesture = ActualGesture.Get()) gesture->OnSwipeDown();
}

void GameTutorialEvent::MoveUp(std::shared_ptr<InputEventArgs> /*e*/) {
    if (GestureTutorialEvent* gesture = ActualGesture.Get()) gesture->OnSwipeUp();
}

void GameTutorialEvent::StartTutorial() {
    const TutorialStepData* step = CurrentStep();
    if (!step) return;
    // The delay holds back only the pause: with 0.5 the gesture and the caption appear at once
    // while the game runs on for half a second. PauseDelay is read only here, so it counts only
    // for the first step.
    if (step->PauseDelay > 0.f)
        pendingPause_ = StartRoutine(PauseAfter(step->PauseDelay));
    else
        PauseGame();
    StartGesture();
    OnStartTutorialEvent.Raise(TutorialInstance);
    ShowCaption(*step);
}

platform::Routine GameTutorialEvent::PauseAfter(float seconds) {
    co_await platform::WaitForSeconds{seconds};
    PauseGame();
}

void GameTutorialEvent::PauseGame() {
    // The step is looked up when the pause is taken, so a delayed pause uses the step current at
    // that moment, and does nothing once the tutorial is over.
    const TutorialStepData* step = CurrentStep();
    if (!step) return;
    if (VortaGameManager* game = VortaGameManager::Instance()) game->PauseGame(step->PauseGame);
}

void GameTutorialEvent::NextStep() {
    const TutorialStepData* leaving = CurrentStep();
    if (!leaving) return;
    if (leaving->BlockInputAfterThisStep) {
        if (VortaPlayerController* hero = VortaPlayerController::Playing())
            hero->DisableListenEvent();
        // Stays set through the later steps until FinishTutorial reads it; only Init clears it.
        // One blocking step therefore keeps the inputs off after the whole tutorial.
        inputsStayOff_ = true;
    }
    // The old gesture has to go before StartGesture overwrites ActualGesture, or its object would
    // stay in the window with nothing pointing to it.
    CleanTutorialEvent();
    ++ActualStep;
    // With two steps the index goes 0, 1, 2: at 1 the second step is shown, at 2 there is none and
    // the tutorial finishes. A further call then returns at the top, so the end is reported once.
    // A null entry in the record ends the tutorial as well.
    if (const TutorialStepData* next = CurrentStep()) {
        StartGesture();
        ShowCaption(*next);
        return;
    }
    FinishTutorial();
}

// The unpause gives the gestures back only to a paused game, so an unpaused one gets them here.
void GameTutorialEvent::FinishTutorial() {
    VortaGameManager* game = VortaGameManager::Instance();
    if (VortaPlayerController* hero = VortaPlayerController::Playing()) {
        // Set before the manager ends the tutorial, so the hero already knows what to do when the
        // game is unpaused. A missing game manager counts as not paused in the next line.
        hero->RestoreInputsWhenUnpaused = !inputsStayOff_;
        if (!inputsStayOff_ && !(game && game->IsPaused)) hero->RestoreListenEvent();
    }
    OnEndTutorialEvent.Raise(TutorialInstance);
    if (TutorialManager* tutorials = TutorialManager::Instance()) tutorials->EndTutorial();
}

const TutorialStepData* GameTutorialEvent::CurrentStep() const {
    // Steps is the count taken in Init, while the record is shared and may have changed since, so
    // the index is checked against both. The entry itself may still be null, and callers must test
    // for that.
    if (!TutorialInstance || ActualStep < 0 || ActualStep >= Steps ||
        ActualStep >= int(TutorialInstance->Steps.size()))
        return nullptr;
    return TutorialInstance->Steps[size_t(ActualStep)].get();
}

void GameTutorialEvent::StartGesture() {
    const TutorialStepData* step = CurrentStep();
    ActualGesture = step ? GetGesture(step->GestureId) : nullptr;
    // The gesture is given this window, so it can act on the tutorial it belongs to.
    if (GestureTutorialEvent* gesture = ActualGesture.Get()) gesture->Init(this);
}

void GameTutorialEvent::ShowCaption(const TutorialStepData& step) {
    if (VortaLanguageManager* language = VortaLanguageManager::Instance())
        language->ChangeTextValueByTextId(step.TextId, TutorialText.Get(), true);
}

GestureTutorialEvent* GameTutorialEvent::GetGesture(int gestureId) {
    GestureTutorialEvent* found = nullptr;
    for (const auto& gesture : Gestures)
        if (gesture && gesture->Id == gestureId) found = gesture.Get();
    if (!found) return nullptr;
    // A copy is made under this window because CleanTutorialEvent destroys the gesture after its
    // step; the listed one stays whole for later steps and showings.
    GestureTutorialEvent* copy = platform::Object::Instantiate(found, transform());
    copy->transform()->SetAsLastSibling();
    return copy;
}

void GameTutorialEvent::CleanTutorialEvent() {
    if (GestureTutorialEvent* gesture = ActualGesture.Get())
        platform::Object::Destroy(gesture->gameObject());
    // Cleared at once, so that input arriving after this is not sent to a destroyed gesture.
    ActualGesture = nullptr;
}

void GameTutorialEvent::ShowArrow(int gesture) {
    // Indexed by gesture id in the order right, left, up, down, the same as the triggers in
    // StartAnim: id 2 turns the arrow to 90 degrees and fires TRIGGER_UP. Any other id hides the
    // arrow and starts no animation.
    static constexpr float kArrowAngles[] = {0.f, 180.f, 90.f, -90.f};
    if (platform::GameObject* arrow = TutorialArrow.Get()) {
        arrow->SetActive(IsArrowGesture(gesture));
        if (IsArrowGesture(gesture))
            arrow->transform()->SetLocalEulerAngles({0.f, 0.f, kArrowAngles[gesture]});
    }
    StartAnim(gesture);
}

void GameTutorialEvent::StartAnim(int gesture) {
    static constexpr const char* kTriggers[] = {TRIGGER_RIGHT, TRIGGER_LEFT, TRIGGER_UP,
                                                TRIGGER_DOWN};
    platform::Animator* animator = ArrowAnimator.Get();
    // The range check must come before the table is read, since StartAnim is also called for
    // gestures without an arrow.
    if (!animator || !IsArrowGesture(gesture)) return;
    animator->SetEnabled(true);
    animator->SetTrigger(kTriggers[gesture]);
}

}  // namespace Vorta
