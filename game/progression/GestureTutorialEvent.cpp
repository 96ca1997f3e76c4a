/*
 * Runs the life of one tutorial gesture, from Init to the single report that it is done. Init
 * links the copy to its window, starts the gesture and asks the window for the arrow of its Id.
 * EndEvent then reaches the open window through the tutorial manager and moves it on.
 */
#include "game/progression/GestureTutorialEvent.h"

#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "game/hero/VortaPlayerController.h"
#include "game/progression/GameTutorialEvent.h"
#include "game/progression/TutorialManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::GestureTutorialEvent, "Vorta.GestureTutorialEvent") {
    using Vorta::GestureTutorialEvent;
    type.Field("Id", &GestureTutorialEvent::Id);
    type.Field("ShowArrows", &GestureTutorialEvent::ShowArrows);
    type.Field("Event", &GestureTutorialEvent::Event);
}

namespace Vorta {

void GestureTutorialEvent::Init(GameTutorialEvent* parentEvent) {
    // A window already set wins over the argument, and the parents are searched only when both are
    // missing.
    if (!Event)
        Event = parentEvent ? parentEvent : gameObject()->GetComponentInParent<GameTutorialEvent>();
    StartEvent();
    ShowArrow();
}

// A gesture and a timeout in one frame must not skip a step.
void GestureTutorialEvent::EndEvent() {
    if (ended_) return;
    // Set before NextStep, so a call that comes back here during it is ignored.
    ended_ = true;
    TutorialManager* tutorials = TutorialManager::Instance();
    if (GameTutorialEvent* window = tutorials ? tutorials->ActualTutorial.Get() : nullptr)
        window->NextStep();
}

GameTutorialEvent* GestureTutorialEvent::GetEvent() {
    return Event.Get();
}

void GestureTutorialEvent::ShowArrow() {
    if (GameTutorialEvent* window = Event.Get()) window->ShowArrow(Id);
}

PlexaRunnerEngine::PlayerState* GestureTutorialEvent::FirstActiveState() {
    VortaPlayerController* hero = VortaPlayerController::Playing();
    if (!hero || hero->ActiveStates.empty()) return nullptr;
    return hero->ActiveStates.front().Get();
}

}  // namespace Vorta
