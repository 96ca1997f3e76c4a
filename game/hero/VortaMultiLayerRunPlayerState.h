#pragma once

#include "PlexaRunnerEngine/hero/EnemyLocation.h"
#include "game/hero/VortaRunPlayerState.h"

namespace Vorta {

// The full-speed run: starts at the top speed, can play the animator's second layer, and
// breaks through the enemies and obstacles it runs into. The merging alien instead merges with
// the machines it runs into, and its swipes towards a machine become its merging moves.
class VortaMultiLayerRunPlayerState : public VortaRunPlayerState {
    PLATFORM_TYPE(VortaMultiLayerRunPlayerState, VortaRunPlayerState)

  public:
    // Boss state a run into a boss sends it to.
    static constexpr int BOSS_HURT_STATE = 6;

    // Damage done to whatever the hero runs into.
    int SkillHurt = 5;
    float previousSpeed = 0.f;
    bool ForceUseCombineLayers = true;

    void OnJump() override;
    void OnRoll() override;
    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void OnHitModuleObject(PlexaRunnerEngine::CollisionData& data) override;
    void StartActions() override;
    void FinishActions() override;

  private:
    bool UsesSecondLayer() const;
    bool IsMechlin() const;
    // For the merging alien with a machine nearest in that box: its merging move `stateId`.
    bool MoveToMachine(PlexaRunnerEngine::EnemyLocation location, int stateId);
};

}  // namespace Vorta
