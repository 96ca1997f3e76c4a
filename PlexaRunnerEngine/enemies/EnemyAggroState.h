#pragma once

#include <string>

#include "PlexaRunnerEngine/enemies/EnemyState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace PlexaRunnerEngine {

// Watches the hero, turning to face him, with the enemy's rays showing.
class EnemyAggroState : public EnemyState {
    PLATFORM_TYPE(EnemyAggroState, EnemyState)

  public:
    std::string AggroParticlesName = "rays";
    platform::Ref<platform::GameObject> EnemyObject;
    platform::Ref<platform::Transform> PlayerTransform;
    platform::Ref<platform::ParticleSystem> TempSystem;

    void StartActions() override;
    void Update() override;
};

}  // namespace PlexaRunnerEngine
