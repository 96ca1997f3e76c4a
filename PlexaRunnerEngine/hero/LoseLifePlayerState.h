#pragma once

#include <functional>
#include <string>

#include "PlexaRunnerEngine/hero/RunPlayerState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace PlexaRunnerEngine {

// A life lost: the hero runs on, blinking, and hurting contacts do nothing until he is back in
// the run.
class LoseLifePlayerState : public RunPlayerState {
    PLATFORM_TYPE(LoseLifePlayerState, RunPlayerState)

  public:
    static constexpr const char* HIT_PARAMETER = "_hit";
    static constexpr float BLINK_INTERVAL = 0.1f;

    // Seconds left before the run; counts down.
    float InvulnerableTime = 1.f;
    platform::Ref<platform::Material> PlayerMaterial;
    platform::Ref<platform::GameObject> HitParticle;
    std::string HitShaderName = "Shader Forge/shd_halflambert";

    // The current character's material that shows hits, or none.
    virtual platform::Material* GetHitMaterial();
    virtual void StartHitEffect();
    virtual void StopHitEffect();
    void OnCollisionActionHurt(CollisionData& /*data*/) override {}
    void StartActions() override;
    void Update() override;
    void FinishActions() override;

  protected:
    // The first material of the character's skinned mesh whose shader passes `accepts`.
    platform::Material* FindHitMaterial(
        const std::function<bool(const std::string&)>& accepts) const;
};

}  // namespace PlexaRunnerEngine
