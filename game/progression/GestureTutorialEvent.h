#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {
class PlayerState;
}

namespace Vorta {

class GameTutorialEvent;

// The action one tutorial step waits for, a copy of its template made by the tutorial window
// for the length of the step. The window forwards the gestures to it; a class reacts only to
// the ones it overrides. Ending it moves the open window to its next step, once.
class GestureTutorialEvent : public platform::Behaviour {
    PLATFORM_TYPE(GestureTutorialEvent, platform::Behaviour)

  public:
    // A TutorialGestureEnum value.
    int Id = 0;
    bool ShowArrows = false;
    // The owning window.
    platform::Ref<GameTutorialEvent> Event;

    // Without a window given, the first one among the parents.
    virtual void Init(GameTutorialEvent* parentEvent);
    void OnEnable() override { BindEvents(); }
    void OnDisable() override { UnBindEvents(); }
    virtual void BindEvents() {}
    virtual void UnBindEvents() {}
    virtual void OnTap() {}
    virtual void OnSwipeDown() {}
    virtual void OnSwipeUp() {}
    virtual void OnSwipeRight() {}
    virtual void OnSwipeLeft() {}
    virtual void StartEvent() {}
    virtual void EndEvent();
    virtual GameTutorialEvent* GetEvent();
    virtual void ShowArrow();

  protected:
    // The hero's current state; none without a hero or a state.
    static PlexaRunnerEngine::PlayerState* FirstActiveState();

  private:
    bool ended_ = false;
};

}  // namespace Vorta
