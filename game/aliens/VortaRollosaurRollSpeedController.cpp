/*
 * Drives the speed property of the character's material from the hero's states. Init subscribes to
 * state starts, fetches the material and remembers its speed as the default. From then on a
 * started state writes its value at once, while ChangeParameter gets there gradually through a
 * routine.
 */
#include "game/aliens/VortaRollosaurRollSpeedController.h"

#include <cmath>
#include <typeinfo>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "game/hero/VortaPlayerStateConfig.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"

PLATFORM_REGISTER(Vorta::VortaRollosaurRollSpeedController,
                  "Vorta.VortaRollosaurRollSpeedController") {
    using Vorta::VortaRollosaurRollSpeedController;
    type.Field("ParameterId", &VortaRollosaurRollSpeedController::ParameterId);
    type.Field("RollosaurRenderer", &VortaRollosaurRollSpeedController::RollosaurRenderer);
    type.Field("changeSpeed", &VortaRollosaurRollSpeedController::changeSpeed);
}

namespace Vorta {

using PlexaRunnerEngine::PlayerState;

void VortaRollosaurRollSpeedController::Init() {
    // Unsubscribing first keeps the subscription single when Init runs more than once.
    PlayerState::OnPlayerStateStarted.Unsubscribe(
        this, &VortaRollosaurRollSpeedController::HandleOnPlayerStateStarted);
    PlayerState::OnPlayerStateStarted.Subscribe(
        this, &VortaRollosaurRollSpeedController::HandleOnPlayerStateStarted);
    rollosaurMaterial = RollosaurRenderer ? RollosaurRenderer->material() : nullptr;
    defaultSpeed = currentSpeed =
        rollosaurMaterial ? rollosaurMaterial->GetFloat(SPEED_PROPERTY) : 0.f;
    IsInitialized = true;
}

void VortaRollosaurRollSpeedController::OnDestroy() {
    PlayerState::OnPlayerStateStarted.Unsubscribe(
        this, &VortaRollosaurRollSpeedController::HandleOnPlayerStateStarted);
}

void VortaRollosaurRollSpeedController::HandleOnPlayerStateStarted(PlayerState* state) {
    const auto* config = state ? state->StateConfig.Get() : nullptr;
    // typeid asks for the exact class, so a config of a class derived from VortaPlayerStateConfig
    // also gets the default speed. The match is what permits the static_cast below.
    if (!config || typeid(*config) != typeid(VortaPlayerStateConfig)) {
        SetSpeed(defaultSpeed);
        return;
    }
    const auto* hero = state->PlayerController.Get();
    const auto* character = hero ? hero->CurrentCharacter.Get() : nullptr;
    if (!character) return;
    for (const TweakConfigState& tweak :
         static_cast<const VortaPlayerStateConfig*>(config)->TweakConfigParameters) {
        // Both the alien's id and the parameter must match, and the first such entry wins over
        // later duplicates. With no match the speed stays as it was.
        if (tweak.AlienId == character->Id && tweak.Parameter == ParameterId) {
            SetSpeed(tweak.Value);
            return;
        }
    }
}

void VortaRollosaurRollSpeedController::ChangeParameter(float newValue) {
    // The old routine is stopped first; otherwise two would pull the same speed towards different
    // values.
    StopRoutine(changing_);
    changing_ = StartRoutine(ChangeParameterRoutine(newValue));
}

platform::Routine VortaRollosaurRollSpeedController::ChangeParameterRoutine(float newValue) {
    if (!IsInitialized || !rollosaurMaterial) co_return;
    while (true) {
        // Going from 1 to 3 with changeSpeed 0.5 and a 0.02 s frame, the share is 0.01 and the
        // first step gives 1.02. Steps shrink as the gap closes.
        currentSpeed = platform::Mathf::Lerp(currentSpeed, newValue,
                                             changeSpeed * platform::Time::deltaTime());
        // Easing alone never lands on the value.
        if (std::abs(currentSpeed - newValue) <= SPEED_TOLERANCE) currentSpeed = newValue;
        SetSpeed(currentSpeed);
        // The exact comparison works because the tolerance line assigns newValue itself, and by
        // now that value has been written to the material.
        if (currentSpeed == newValue) co_return;
        co_await platform::NextFrame{};
    }
}

void VortaRollosaurRollSpeedController::SetSpeed(float speed) {
    if (rollosaurMaterial) rollosaurMaterial->SetFloat(SPEED_PROPERTY, speed);
}

}  // namespace Vorta
