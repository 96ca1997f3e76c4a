#pragma once

#include <string>

#include "PlexaRunnerEngine/hero/RollPlayerState.h"

namespace PlexaRunnerEngine {
class ModuleObject;
}

namespace Vorta {

// The roll attack: a faster, shorter roll into the enemy ahead. Its hit hurts the enemy or the
// box, or sends the sorcerer boss into his hurt state, and the front strike follows; the
// four-armed alien throws what it hits down the track; a character that avoids attacks passes
// the enemy and hops instead.
class VortaRollAttackPlayerState : public PlexaRunnerEngine::RollPlayerState {
    PLATFORM_TYPE(VortaRollAttackPlayerState, PlexaRunnerEngine::RollPlayerState)

  public:
    std::string TrailName = "attack_trail";

    void OnRoll() override {}
    void OnTap() override {}
    void OnHitModuleObject(PlexaRunnerEngine::CollisionData& data) override;
    void StartActions() override;
    void FinishActions() override;

  private:
    void Avoid(PlexaRunnerEngine::ModuleObject* touched);
    void Attack(PlexaRunnerEngine::ModuleObject* touched);
    void Throw(PlexaRunnerEngine::ModuleObject* touched, int attack);
};

}  // namespace Vorta
