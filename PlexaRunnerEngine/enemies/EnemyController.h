#pragma once

#include <string_view>

#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "PlexaRunnerEngine/enemies/EnemyConfig.h"
#include "PlexaRunnerEngine/enemies/EnemyState.h"
#include "PlexaRunnerEngine/enemies/EnemyStatesFactory.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace PlexaRunnerEngine {

class PlayerController;

// The framework's enemy: a destructible object driven by one enemy state at a time.
class EnemyController : public DestructibleObject {
    PLATFORM_TYPE(EnemyController, DestructibleObject)

  public:
    static constexpr std::string_view ANIM_TRIGGER_MELEE_ATTACK = "melee";
    static constexpr std::string_view ANIM_TRIGGER_SHOOT_ATTACK = "shoot";
    static constexpr std::string_view ANIM_TRIGGER_ADVANCE = "advance";
    static constexpr std::string_view ANIM_TRIGGER_STOP = "stop";
    static constexpr std::string_view ANIM_TRIGGER_DIE = "die";
    static constexpr std::string_view ANIM_TRIGGER_GOBACK = "goback";
    static constexpr std::string_view ANIM_TRIGGER_IDLE = "idle";
    static constexpr std::string_view ANIM_TRIGGER_READYTOATTACK = "beforeattack";

    bool IsAlive = true;
    platform::Ref<PlexaRunnerEngine::EnemyConfig> EnemyConfig;
    // Set by the die and avoided states; while set, every state change is refused.
    bool Defeated = false;
    platform::Ref<PlexaRunnerEngine::PlayerController> Player;
    // None before the first change, and after a change to an id no template carries.
    platform::Ref<EnemyState> ActiveState;
    platform::Ref<PlexaRunnerEngine::EnemyStatesFactory> EnemyStatesFactory;
    platform::Ref<platform::Animator> Animator;
    platform::Ref<platform::ParticleSystem> RaysSystem;
    platform::Ref<platform::ParticleSystem> BallSystem;
    platform::Ref<platform::ParticleSystem> DustSystem;

    void GetHurt(int attack, bool applyPushIfPossible) override;
    void NotifyAvoided() override;
    void ShootCollided() override;
    virtual void Init();
    void OnEnable() override { Init(); }
    virtual void ChangeState(int newStateId, bool finishCurrentState);

    void ActivateRays(bool activate);
    void ActivateBall(bool activate);
    void ActivateDust(bool activate);
};

}  // namespace PlexaRunnerEngine
