/*
 * Reuses the bounce of VortaAttackFromAbovePlayerState with a halved JumpSpeed, and at the start
 * hides the hero's shadow and clones the hit particle one unit behind him.
 */
#include "game/hero/VortaAvoidPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerState.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"

PLATFORM_REGISTER(Vorta::VortaAvoidPlayerState, "Vorta.VortaAvoidPlayerState") {
    type.Field("HitParticle", &Vorta::VortaAvoidPlayerState::HitParticle);
}

namespace Vorta {

void VortaAvoidPlayerState::ConfigJump() {
    // The halving comes after the base setup so that it works on the value configured there: 0.8
    // becomes 0.4.
    VortaAttackFromAbovePlayerState::ConfigJump();
    // The hop takes half a jump's time.
    JumpSpeed *= 0.5f;
}

int VortaAvoidPlayerState::GetIndexAnimationTrigger() {
    return VortaPlayerState::AlternativeAnimationTrigger(*this);
}

void VortaAvoidPlayerState::StartActions() {
    if (auto* controller = VortaHeroMoves::GameController(*this)) controller->EnableShadow(false);
    VortaAttackFromAbovePlayerState::StartActions();
    if (!PlayerController) return;
    if (HitParticle) {
        auto* hit = platform::Object::Instantiate(
            HitParticle.Get(),
            PlayerController->transform()->position() + platform::Vector3(0.f, 0.f, -1.f),
            platform::Identity);
        hit->transform()->SetParent(PlayerController->transform());
    }
    // Comes after the base start, so the flag ends up false whatever that start did to it.
    PlayerController->Data.AttackPosition = false;
}

}  // namespace Vorta
