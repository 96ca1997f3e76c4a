/*
 * Raises the hero by setting his position directly until he is JumpHeight above the y stored in
 * StartActions, then changes to Fall.
 */
#include "game/hero/VortaSuperJumpPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaSuperJumpPlayerState, "Vorta.VortaSuperJumpPlayerState") {
    type.Field("JumpHeight", &Vorta::VortaSuperJumpPlayerState::JumpHeight);
}

namespace Vorta {

void VortaSuperJumpPlayerState::StartActions() {
    VortaPlayerState::StartActions();
    if (!PlayerController) return;
    const auto* config = PlayerController->Config.Get();
    Speed = config ? 2.f * config->MoveConfig.MoveSpeed : 0.f;
    ActualHeight = PlayerController->transform()->position().y;
}

void VortaSuperJumpPlayerState::Update() {
    // Placed, not moved: nothing stops the leap or hears of it.
    if (IsPaused || !PlayerController) return;
    auto* hero = PlayerController->transform();
    // Checked before the step, so the top can be overshot by part of one. With a JumpHeight of 3
    // and steps of 0.4, he reaches 3.2 and falls on the next update.
    if (hero->position().y >= ActualHeight + JumpHeight) {
        ChangeState(VortaPlayerStateEnum::Fall, true);
        return;
    }
    // Only the rise depends on elapsed time; the forward step is the same every frame.
    hero->SetPosition(hero->position() + platform::Vector3(0.f, platform::Time::deltaTime() * Speed,
                                                           FORWARD_PER_FRAME));
}

}  // namespace Vorta
