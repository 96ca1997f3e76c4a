#pragma once

#include "PlexaRunnerEngine/characters/GameCharacterSkill.h"

namespace Vorta {

// Base of every alien skill: the timers stand still while the game is paused, and a use plays
// the character's skill callout.
class VortaGameCharacterSkill : public PlexaRunnerEngine::GameCharacterSkill {
    PLATFORM_TYPE(VortaGameCharacterSkill, PlexaRunnerEngine::GameCharacterSkill)

  public:
    // Seconds each use takes off the wrist device's remaining time.
    float TimePenalization = 1.f;
    bool Paused = false;

    void UseAction() override;
    void UpdateAction(float deltaTime) override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void BindEvents();
    virtual void UnBindEvents();

  private:
    void HandleGamePause(bool pause);
};

}  // namespace Vorta
