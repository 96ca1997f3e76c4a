#pragma once

#include <string>
#include <vector>

#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/track/GatePosition.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// A track object only some aliens can pass. An allowed form opens it once, shows the chest of
// the same id and may break it; any other form meets it as an obstacle. The hero's death
// closes it again, so that a continued run meets it anew.
class GateModuleObject : public PlexaRunnerEngine::ModuleObject {
    PLATFORM_TYPE(GateModuleObject, PlexaRunnerEngine::ModuleObject)

  public:
    static platform::Event<> OnGateActivated;

    // Character ids of the forms that open the gate.
    std::vector<std::string> AllowedAliens;
    bool DestroyOnHit = false;
    platform::Ref<platform::ParticleSystem> DestroyParticle;
    Vorta::GatePosition GatePosition = Vorta::GatePosition::None;
    platform::Ref<platform::AudioClip> GateSFX;
    platform::Ref<platform::GameObject> Indicator;
    // Ties the gate to its chest.
    int GateId = 0;
    platform::Ref<platform::GameObject> Chest;
    bool IsActionAplied = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { UnBindEvent(); }
    virtual void BindEvent();
    virtual void UnBindEvent();
    // True when the gate opened now.
    virtual bool ApplyAction();
    virtual void RaiseOnGateActivated();
    virtual void ActiveCollision();
    virtual void DestroyGate();
    virtual void DisableGate();

    // The chest of the same id, kept from the last one found.
    void FindChest();

  private:
    void HandleOnPlayerDied();
    void ShowChest(bool show);
};

}  // namespace Vorta
