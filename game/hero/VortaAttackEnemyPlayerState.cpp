/*
 * Plays the strike as a countdown. StartActions spawns the particle, sets CurrentAttackTime and
 * turns on the shake; Update moves the hero and counts down, then applies TransitionOnFinish,
 * which jump, roll and lane swipes may have replaced meanwhile. TargetEnemy is static and has to
 * be set before the start, since StartActions reads it to choose the drop-attack effect and
 * FinishActions clears it.
 */
#include "game/hero/VortaAttackEnemyPlayerState.h"

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/CameraShake.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/aliens/VortaGameCharacter.h"
#include "game/hero/VortaPlayerState.h"
#include "game/hero/VortaPlayerStateConfig.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"

PLATFORM_REGISTER(Vorta::VortaAttackEnemyPlayerState, "Vorta.VortaAttackEnemyPlayerState") {
    using Vorta::VortaAttackEnemyPlayerState;
    type.Field("AttackTime", &VortaAttackEnemyPlayerState::AttackTime);
    type.Field("HitParticle", &VortaAttackEnemyPlayerState::HitParticle);
    type.Field("MustStopMovement", &VortaAttackEnemyPlayerState::MustStopMovement);
}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;

namespace {

// Per frame: keeps the striking hero on the ground.
constexpr float kDownwardPush = -0.05f;

// The enemy types that fly: no drop-attack effect on them.
bool Flies(const PlexaRunnerEngine::EnemyController& enemy) {
    const int type = enemy.EnemyConfig->Type;
    return type == 1 || type == 3;
}

}  // namespace

platform::Ref<PlexaRunnerEngine::EnemyController> VortaAttackEnemyPlayerState::TargetEnemy;

void VortaAttackEnemyPlayerState::OnJump() {
    TransitionOnFinish = VortaPlayerStateEnum::Jump;
}

void VortaAttackEnemyPlayerState::OnRoll() {
    TransitionOnFinish = VortaPlayerStateEnum::Roll;
}

void VortaAttackEnemyPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    // A swipe towards a lane that cannot be taken is dropped, so an earlier queued move stays in
    // place.
    if (PlayerController && PlayerController->CanChangeLane(direction, false))
        PlayerState::OnChangeLane(direction);
}

int VortaAttackEnemyPlayerState::GetIndexAnimationTrigger() {
    return VortaPlayerState::AlternativeAnimationTrigger(*this);
}

void VortaAttackEnemyPlayerState::StartActions() {
    PlayerState::StartActions();
    PlayStateSound();
    auto* character = PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr;
    if (HitParticle && PlayerController) {
        // Spawned one unit behind the hero along z, then parented to the character's emitter so
        // that it moves along; without an emitter it is left unparented.
        auto* hit = platform::Object::Instantiate(
            HitParticle.Get(),
            PlayerController->transform()->position() + platform::Vector3(0.f, 0.f, -1.f),
            platform::Identity);
        if (character && character->ParticleEmitter)
            hit->transform()->SetParent(character->ParticleEmitter.Get());
    }
    const auto* enemy = TargetEnemy.Get();
    // Needs a known target: with none, or with one of the types listed in Flies, the strike goes
    // on without the effect.
    if (MustStopMovement && enemy && enemy->EnemyConfig && !Flies(*enemy))
        ShowDropAttackEffect(true);
    CurrentAttackTime = GetAttackTime();
    EnableCameraShake();
}

void VortaAttackEnemyPlayerState::Update() {
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (!IsStarted || IsFinished || IsPaused || !mover) return;
    const float dt = platform::Time::deltaTime();
    CurrentAttackTime -= dt;
    const auto* config = PlayerController->Config.Get();
    // A stationary strike and a missing config both give 0; otherwise a RunSpeed of 10 and a frame
    // of 0.02 s give 0.2 units forward.
    const float forward = MustStopMovement || !config ? 0.f : dt * config->MoveConfig.RunSpeed;
    mover->Move(platform::Vector3(0.f, kDownwardPush, forward));
    // With 0.5 s and frames of 0.2 s the rest goes 0.3, 0.1, -0.1, so the third frame ends the
    // strike.
    if (CurrentAttackTime > 0.f) return;
    // Cleared first, so the guard above stops Update from running the ending twice.
    IsStarted = false;
    ApplyTransitionOnFinish();
}

void VortaAttackEnemyPlayerState::FinishActions() {
    PlayerState::FinishActions();
    if (auto* character = PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr)
        character->ActivateAttackEffects(ChangeLaneDirection::None, false);
    // Cleared so that a later strike without a target of its own does not pick up this enemy.
    TargetEnemy = nullptr;
}

void VortaAttackEnemyPlayerState::FinishState() {
    if (MustStopMovement) ShowDropAttackEffect(false);
    PlayerState::FinishState();
}

float VortaAttackEnemyPlayerState::GetAttackTime() {
    const auto* config = dynamic_cast<const VortaPlayerStateConfig*>(StateConfig.Get());
    const auto* character = PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr;
    if (!config || !character) return AttackTime;
    // The first matching entry wins, even when its value is 0, which ends the strike in its first
    // frame.
    for (const auto& tweak : config->TweakConfigParameters)
        if (tweak.AlienId == character->Id && tweak.Parameter == "AttackTime") return tweak.Value;
    return AttackTime;
}

void VortaAttackEnemyPlayerState::EnableCameraShake() {
    auto* camera = platform::Camera::main();
    if (auto* shake = camera ? camera->GetComponent<PlexaRunnerEngine::CameraShake>() : nullptr)
        shake->SetEnabled(true);
}

void VortaAttackEnemyPlayerState::ShowDropAttackEffect(bool show) {
    auto* character =
        PlayerController
            ? dynamic_cast<VortaGameCharacter*>(PlayerController->CurrentCharacter.Get())
            : nullptr;
    if (character) character->ActiveDropAttackEffect(show);
}

}  // namespace Vorta
