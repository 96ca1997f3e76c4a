#pragma once

#include "game/enemies/VortaEnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// One of the big robot's legs stomping onto the track: a track enemy whose detectors slide it
// in, stomp it down and remove it once the hero has passed. The hero's death makes it leave; the
// run's continue hides it again and re-arms its detectors. Missing parts are skipped.
class VortaBigBotLegEnemyController : public VortaEnemyController {
    PLATFORM_TYPE(VortaBigBotLegEnemyController, VortaEnemyController)

  public:
    static constexpr const char* LEAVE_TRIGGER = "Leave";
    static constexpr float CONTINUE_DELAY = 0.5f;

    platform::Ref<platform::GameObject> LegShadow;
    // The leg model, with an animator of its own.
    platform::Ref<platform::GameObject> Leg;
    // Sand thrown up by the stomp.
    platform::Ref<platform::GameObject> SandMesh;
    platform::Ref<platform::ParticleSystem> SandFx;
    // Set while the hero is dead.
    bool isKadeDead = false;

    void OnEnable() override;
    void OnDisable() override;
    virtual void VortaDiePlayerState_OnPlayerDied();
    virtual void VortaDiePlayerState_OnContinueGame();
    // Only after the hero's death: hidden again, its detectors armed again.
    void OnContinue();
    // Shows the sand and plays it; nothing unless both are there.
    void ThrowSand();
};

}  // namespace Vorta
