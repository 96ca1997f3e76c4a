#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/input/InputEventArgs.h"
#include "game/progression/GestureTutorialEvent.h"
#include "game/progression/TutorialData.h"
#include "game/ui/base/UIWindowController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/loop/Routine.h"
#include "platform/ui/Text.h"

namespace Vorta {

// The tutorial window over the run: walks the tutorial manager's current record step by step,
// each step a copy of the gesture template of its id, with its caption, its arrow and the
// narrator's portrait. The game pauses as each record's first step says (at once or after its
// delay). When the last step is done it gives the hero his gestures back (at once when the
// game is not paused, else on the unpause) unless a step kept them off, and has the manager
// close it. Without a record it shows nothing and does not start; a step whose gesture has no
// template waits for the manager's NextTutorialStep.
class GameTutorialEvent : public UIWindowController {
    PLATFORM_TYPE(GameTutorialEvent, UIWindowController)

  public:
    static constexpr const char* TRIGGER_RIGHT = "right";
    static constexpr const char* TRIGGER_LEFT = "left";
    static constexpr const char* TRIGGER_UP = "up";
    static constexpr const char* TRIGGER_DOWN = "down";
    static constexpr const char* GESTURE_EVENT_PATH = "GestureTutorialEvents/";
    // Seconds between the window's showing and its listening to gestures.
    static constexpr float kBindDelay = 0.1f;

    static platform::Event<std::shared_ptr<TutorialData>> OnStartTutorialEvent;
    static platform::Event<std::shared_ptr<TutorialData>> OnEndTutorialEvent;

    // One template per gesture id.
    std::vector<platform::Ref<GestureTutorialEvent>> Gestures;
    platform::Ref<platform::Text> TutorialText;
    platform::Ref<platform::GameObject> ContinueButton;
    platform::Ref<platform::GameObject> MirelSprite;
    platform::Ref<platform::GameObject> KadeSprite;
    platform::Ref<platform::GameObject> BossSprite;
    platform::Ref<platform::GameObject> TutorialArrow;
    platform::Ref<platform::Animator> ArrowAnimator;

    std::shared_ptr<TutorialData> TutorialInstance;
    int Steps = 0;
    int ActualStep = 0;
    // The current step's copy, a child of the window.
    platform::Ref<GestureTutorialEvent> ActualGesture;

    void Init(bool forceLoad) override;
    void InitControllers(bool) override {}
    void OnEnable() override;
    void OnDisable() override;
    void BindEvents() override;
    void UnBindEvents() override;
    void HandleOnPopUpShowed(PlexaRunnerEngine::UIManager* window) override;
    virtual void SingleTap(std::shared_ptr<PlexaRunnerEngine::InputEventArgs> e);
    virtual void MoveLeft(std::shared_ptr<PlexaRunnerEngine::InputEventArgs> e);
    virtual void MoveRight(std::shared_ptr<PlexaRunnerEngine::InputEventArgs> e);
    virtual void MoveDown(std::shared_ptr<PlexaRunnerEngine::InputEventArgs> e);
    virtual void MoveUp(std::shared_ptr<PlexaRunnerEngine::InputEventArgs> e);
    virtual void StartTutorial();
    // Pauses or unpauses as the current step says; nothing when no step is current.
    virtual void PauseGame();
    // Nothing while no tutorial is running.
    virtual void NextStep();

    // A new copy of the last template with that id, drawn over the window; none without one.
    GestureTutorialEvent* GetGesture(int gestureId);
    void CleanTutorialEvent();
    void ShowArrow(int gesture);
    void StartAnim(int gesture);

  private:
    const TutorialStepData* CurrentStep() const;
    void ShowCaption(const TutorialStepData& step);
    void ShowPortrait(int character);
    // The current step's gesture copy, initialised; none when it has no template.
    void StartGesture();
    void FinishTutorial();
    platform::Routine BindAfterDelay();
    platform::Routine PauseAfter(float seconds);

    bool inputsStayOff_ = false;
    platform::RoutineHandle pendingPause_;
};

}  // namespace Vorta
