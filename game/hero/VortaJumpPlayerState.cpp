/*
 * Extends the jump with attacks and the skill tap. StartActions hides the shadow and takes the
 * enemy detector, which the gesture handlers then pass to VortaHeroMoves to see whether an enemy
 * is in reach. Each swipe tries its attack first and falls back to the plain move. StartState adds
 * what depends on the character, such as the flyer's next state, and announces the jump.
 */
#include "game/hero/VortaJumpPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/aliens/VortaAquaryxGameCharacter.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaJumpPlayerState, "Vorta.VortaJumpPlayerState") {}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;
using PlexaRunnerEngine::EnemyLocation;
using PlexaRunnerEngine::ModuleObjectType;

// Shared by all instances: a listener hears of each jump of this state, whichever object makes it,
// and must unsubscribe itself.
platform::Event<> VortaJumpPlayerState::OnJumpStarted;

void VortaJumpPlayerState::StartActions() {
    if (auto* controller = VortaHeroMoves::GameController(*this)) controller->EnableShadow(false);
    JumpPlayerState::StartActions();
    PlayStateSound();
    EnemyDetector = VortaHeroMoves::DetectorOf(*this);
}

void VortaJumpPlayerState::StartState() {
    JumpPlayerState::StartState();
    auto* character = PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr;
    // The cast gives null for a missing or a different character, so only this alien plays the
    // effect.
    if (auto* water = dynamic_cast<VortaAquaryxGameCharacter*>(character))
        water->PlayWaterEffect(-1.f);
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    // Done after the base StartState, so it overrides whatever the base has put there; a character
    // that cannot fly keeps the base's transition.
    if (config && config->JumpConfig.CanFly) TransitionOnFinish = VortaPlayerStateEnum::FlyJump;
    if (auto* controller = VortaHeroMoves::GameController(*this)) controller->StartCheckJump();
    // Raised last, so listeners find the transition chosen and the jump check running.
    OnJumpStarted.Raise();
}

void VortaJumpPlayerState::OnJump() {
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    // The detector is asked only when the character has the jump attack; without it the swipe is
    // an ordinary jump even with an enemy overhead.
    const auto* above = config && config->AttackConfig.JumpAttack
                            ? VortaHeroMoves::NearestEnemy(EnemyDetector.Get(), EnemyLocation::Up)
                            : nullptr;
    if (!above) {
        JumpPlayerState::OnJump();
        return;
    }
    const bool boss = above->Config && above->Config->ObjectType == int(ModuleObjectType::Boss);
    ChangeState(boss ? int(VortaPlayerStateEnum::Die) : int(VortaPlayerStateEnum::UpAttack), true);
}

void VortaJumpPlayerState::OnRoll() {
    // The base OnRoll is not called: the helper covers both cases, the drop attack and the plain
    // drop.
    VortaHeroMoves::DropOrDropAttack(*this, EnemyDetector.Get());
}

void VortaJumpPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    // A blocked lane ends the swipe here, so it cannot start a side attack on an enemy over there
    // either.
    if (!PlayerController || !PlayerController->CanChangeLane(direction, false)) return;
    if (!VortaHeroMoves::AirSideAttack(*this, EnemyDetector.Get(), direction))
        JumpPlayerState::OnChangeLane(direction);
}

void VortaJumpPlayerState::OnTap() {
    VortaHeroMoves::SkillTap(*this, VortaHeroMoves::TapShoot::AtOnce);
}

}  // namespace Vorta
