/*
 * Times each flight between the start and the end of a transformation and credits it in minutes.
 * The start handler sets check and zeroes gameTime, Update adds frame times while check is set,
 * and the end handler credits the sum and stops the clock.
 */
#include "game/progression/FlyAchievementController.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "game/aliens/TransformationManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::FlyAchievementController, "Vorta.FlyAchievementController") {}

namespace Vorta {

using PlexaRunnerEngine::GameCharacter;

void FlyAchievementController::BindEvents() {
    TransformationManager::OnTransformationStart.Subscribe(
        this, &FlyAchievementController::TransformationManager_OnTransformationStart);
    TransformationManager::OnTransformationEnds.Subscribe(
        this, &FlyAchievementController::TransformationManager_OnTransformationEnds);
}

void FlyAchievementController::UnBindEvents() {
    TransformationManager::OnTransformationStart.Unsubscribe(
        this, &FlyAchievementController::TransformationManager_OnTransformationStart);
    TransformationManager::OnTransformationEnds.Unsubscribe(
        this, &FlyAchievementController::TransformationManager_OnTransformationEnds);
}

// The device's own timers stand still while the game is paused, and so does the flight.
void FlyAchievementController::Update() {
    // Both conditions are needed: check limits the count to the flying alien, and the pause flag
    // keeps menu time out of it.
    if (check && !TransformationManager::IsPaused) gameTime += platform::Time::deltaTime();
}

void FlyAchievementController::TransformationManager_OnTransformationStart(
    GameCharacter* character) {
    if (!IsFlyingAlien(character)) return;
    check = true;
    // Zeroed here too, so a flight whose end was never reported adds nothing to this one.
    gameTime = 0.f;
}

void FlyAchievementController::TransformationManager_OnTransformationEnds(
    GameCharacter* character) {
    // The end of another alien's transformation must neither stop the clock nor credit anything.
    if (!IsFlyingAlien(character)) return;
    check = false;
    // 90 seconds of flight are credited as 1.5.
    CreditType(ArchievementType::Fly, gameTime / kSecondsPerMinute);
    gameTime = 0.f;
}

bool FlyAchievementController::IsFlyingAlien(const GameCharacter* character) {
    return character && character->Id == kFlyingAlienId;
}

}  // namespace Vorta
