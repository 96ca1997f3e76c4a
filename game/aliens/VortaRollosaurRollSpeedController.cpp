#include "game/aliens/VortaRollosaurRollSpeedController.h"

#include <typeinfo>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "game/hero/VortaPlayerStateConfig.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaRollosaurRollSpeedController,
                  "Vorta.VortaRollosaurRollSpeedController") {
    using Vorta::VortaRollosaurRollSpeedController;
    type.Field("ParameterId", &VortaRollosaurRollSpeedController::ParameterId);
    type.Field("RollosaurRenderer", &VortaRollosaurRollSpeedController::RollosaurRenderer);
}

namespace Vorta {

using PlexaRunnerEngine::PlayerState;

void VortaRollosaurRollSpeedController::Init() {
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
    if (!config || typeid(*config) != typeid(VortaPlayerStateConfig)) {
        SetSpeed(defaultSpeed);
        return;
    }
    const auto* hero = state->PlayerController.Get();
    const auto* character = hero ? hero->CurrentCharacter.Get() : nullptr;
    if (!character) return;
    for (const TweakConfigState& tweak :
         static_cast<const VortaPlayerStateConfig*>(config)->TweakConfigParameters) {
        if (tweak.AlienId == character->Id && tweak.Parameter == ParameterId) {
            SetSpeed(tweak.Value);
            return;
        }
    }
}

void VortaRollosaurRollSpeedController::SetSpeed(float speed) {
    if (rollosaurMaterial) rollosaurMaterial->SetFloat(SPEED_PROPERTY, speed);
}

}  // namespace Vorta
