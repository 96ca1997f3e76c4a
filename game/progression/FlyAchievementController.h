#pragma once

#include "game/progression/ArchievementController.h"

namespace PlexaRunnerEngine {
class GameCharacter;
}

namespace Vorta {

// Counts minutes of flight: the time spent as the flying alien, credited when his
// transformation ends. Frames while the devices' timers stand still (the game's pause) do not
// count.
class FlyAchievementController : public ArchievementController {
    PLATFORM_TYPE(FlyAchievementController, ArchievementController)

  public:
    // The flying alien is active.
    bool check = false;
    // Seconds as the flying alien in the current transformation.
    float gameTime = 0.f;

    void BindEvents() override;
    void UnBindEvents() override;
    void Update() override;
    virtual void TransformationManager_OnTransformationStart(
        PlexaRunnerEngine::GameCharacter* character);
    virtual void TransformationManager_OnTransformationEnds(
        PlexaRunnerEngine::GameCharacter* character);

  private:
    static constexpr const char* kFlyingAlienId = "Buzzmire";
    static constexpr float kSecondsPerMinute = 60.f;

    static bool IsFlyingAlien(const PlexaRunnerEngine::GameCharacter* character);
};

}  // namespace Vorta
