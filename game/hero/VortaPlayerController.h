#pragma once

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

class VortaEnemyDetector;

// The game's hero controller.
class VortaPlayerController : public PlexaRunnerEngine::PlayerController {
    PLATFORM_TYPE(VortaPlayerController, PlexaRunnerEngine::PlayerController)

  public:
    // Running dust, played by the run states.
    platform::Ref<platform::ParticleSystem> StepsEffect;
    platform::Ref<VortaEnemyDetector> EnemyDetector;
    // Length of the run states' downward ground test.
    float MinSlopeToFall = 1.5f;
    // Gestures come back when the game is unpaused.
    bool RestoreInputsWhenUnpaused = false;

    // A gate that lets the current form through takes the contact over.
    void CollisionBehaviour(int receiverType, const platform::ControllerColliderHit& hit) override;
    // A trigger the hero passes is launched.
    void CollisionTriggerBehaviour(int receiverType,
                                   PlexaRunnerEngine::CollisionReceiver* receiver) override;

    // Shows or hides the current character's shadow (the main one's without a current one).
    virtual void EnableShadow(bool enable);
    // Found in the hero's hierarchy on first use and kept.
    virtual VortaEnemyDetector* GetEnemyDetector();
};

}  // namespace Vorta
