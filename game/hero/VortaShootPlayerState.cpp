/*
 * Keeps the hero running for a limited time while his character's special skill goes off.
 * StartActions restarts the run, reads the speed tweaks, triggers the skill and loads the timer.
 * Update moves the hero, counts the timer down and then applies TransitionOnFinish. Jump and roll
 * swipes only overwrite that field, so the last one wins.
 */
#include "game/hero/VortaShootPlayerState.h"

#include <typeinfo>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/aliens/VortaAquaryxGameCharacter.h"
#include "game/hero/VortaPlayerStateConfig.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaShootPlayerState, "Vorta.VortaShootPlayerState") {
    using Vorta::VortaShootPlayerState;
    type.Field("ShootTime", &VortaShootPlayerState::ShootTime);
    type.Field("shouldModifySpeed", &VortaShootPlayerState::shouldModifySpeed);
}

namespace Vorta {

namespace {

// How long the water alien's arms stream for a shot.
constexpr float kWaterEffectTime = 0.1f;

}  // namespace

void VortaShootPlayerState::OnJump() {
    TransitionOnFinish = VortaPlayerStateEnum::Jump;
}

void VortaShootPlayerState::OnRoll() {
    TransitionOnFinish = VortaPlayerStateEnum::Roll;
}

void VortaShootPlayerState::StartActions() {
    VortaRunPlayerState::StartActions();
    ReadSpeedTweaks();
    auto* character = PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr;
    if (character) character->DoSpecialSkill();
    const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr;
    // With a configuration present, this replaces the registered ShootTime, which counts only
    // without one.
    if (config) ShootTime = config->DefenseConfig.DefendingTime;
    if (auto* water = dynamic_cast<VortaAquaryxGameCharacter*>(character))
        water->PlayWaterEffect(kWaterEffectTime);
}

void VortaShootPlayerState::ReadSpeedTweaks() {
    const auto* config = StateConfig.Get();
    const auto* character = PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr;
    // The type must match exactly, which makes the static_cast below valid. A class derived from
    // VortaPlayerStateConfig is skipped too.
    if (!config || !character || typeid(*config) != typeid(VortaPlayerStateConfig)) return;
    for (const auto& tweak :
         static_cast<const VortaPlayerStateConfig*>(config)->TweakConfigParameters)
        if (tweak.AlienId == character->Id && tweak.Parameter == "ShootSpeed" && tweak.Value == 0.f)
            shouldModifySpeed = false;
}

void VortaShootPlayerState::Update() {
    if (!IsRunning()) return;
    const float dt = platform::Time::deltaTime();
    if (!shouldModifySpeed) {
        VortaRunPlayerState::Update();
    } else if (auto* mover = PlayerController->characterController.Get()) {
        Accelerate(dt);
        // The x part is 0, so this path has no pull towards the lane, unlike the run's step.
        mover->Move(platform::Vector3(0.f, VerticalMovement, dt * CurrentSpeed));
    }
    ShootTime -= dt;
    // The frame that crosses zero still moves the hero. From 0.5 s with 0.2 s frames the timer
    // reads 0.3, 0.1, -0.1, and the third frame ends the state.
    if (ShootTime > 0.f) return;
    IsStarted = false;
    ApplyTransitionOnFinish();
}

}  // namespace Vorta
