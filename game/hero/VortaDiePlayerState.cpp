/*
 * Plays the hero's death as a timed sequence on top of the base DieState. StartState ends a
 * running transformation, StartActions freezes the camera and arms the wait, and Update counts the
 * wait and then moves the hero down until OnHitFloor stops him. NotificateDie disables the
 * character controller, which also silences Update, and asks for a pop-up; FinishActions hands the
 * camera back.
 */
#include "game/hero/VortaDiePlayerState.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/FollowTarget.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/aliens/TransformationManager.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerController.h"
#include "game/track/VortaFollowTarget.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaDiePlayerState, "Vorta.VortaDiePlayerState") {
    using Vorta::VortaDiePlayerState;
    type.Field("DieFallSpeed", &VortaDiePlayerState::DieFallSpeed);
    type.Field("TimeToStartFalling", &VortaDiePlayerState::TimeToStartFalling);
    type.Field("FloorYOffset", &VortaDiePlayerState::FloorYOffset);
}

namespace Vorta {

platform::Event<> VortaDiePlayerState::OnPlayerDied;

void VortaDiePlayerState::StartState() {
    auto* controller = VortaHeroMoves::GameController(*this);
    auto* device = controller ? controller->TransformationManager.Get() : nullptr;
    // The transformation is ended before the base state starts, so the death begins with the hero
    // already changed back.
    if (device && device->IsTransfromed) device->TransformationTimeEnds();
    DieState::StartState();
}

void VortaDiePlayerState::StartActions() {
    if (auto* controller = VortaHeroMoves::GameController(*this)) {
        controller->EnableShadow(false);
        if (auto* steps = controller->StepsEffect.Get()) {
            steps->Stop();
            steps->gameObject()->SetActive(false);
        }
    }
    DieState::StartActions();
    // The state object keeps its fields between deaths, so the timer and both phase flags are set
    // afresh here.
    CurrentTimeFromStart = 0.f;
    IsFalling = false;
    IsWaitingToFall = true;
    if (auto* follow = CameraFollow()) follow->SetEnabled(false);
}

void VortaDiePlayerState::Update() {
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    // Once NotificateDie has disabled the mover, this returns before the base update too.
    if (!mover || !mover->enabled()) return;
    DieState::Update();
    if (!IsStarted || IsFinished) return;
    const float dt = platform::Time::deltaTime();
    if (IsFalling) {
        // The step scales with frame time: at the default speed of 8, a frame of 0.25 s moves him
        // down 2 units.
        mover->Move(platform::Vector3(0.f, -dt * DieFallSpeed, 0.f));
    } else if (IsWaitingToFall) {
        // The fall starts on the frame after the wait is used up: with 0.5 s to wait and frames of
        // 0.25 s, the second frame sets IsFalling and the third moves him.
        CurrentTimeFromStart += dt;
        if (CurrentTimeFromStart >= TimeToStartFalling) {
            IsFalling = true;
            IsWaitingToFall = false;
        }
    }
}

void VortaDiePlayerState::OnHitFloor(PlexaRunnerEngine::CollisionData& data) {
    IsFalling = false;
    if (!PlayerController || !data.ModuleObject) return;
    auto* hero = PlayerController->transform();
    platform::Vector3 position = hero->position();
    // Height alone is corrected, x and z stay: a floor piece at y 2 puts the hero at 2.7 with the
    // default offset.
    position.y = data.ModuleObject->transform()->position().y + FloorYOffset;
    hero->SetPosition(position);
}

void VortaDiePlayerState::NotificateDie() {
    if (auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr)
        mover->SetEnabled(false);
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    auto* players = game ? game->PlayerManager() : nullptr;
    const auto& player = players ? players->Player() : nullptr;
    // Continue needs a known player with lives left; a missing manager or player leads to the
    // level-failed pop-up.
    const bool canContinue = player && player->Lives > 0.f;
    if (auto* popUps = VortaPopUpManager::Instance())
        popUps->Show(int(canContinue ? VortaPopUpType::Continue : VortaPopUpType::LevelFailed),
                     false);
    // Raised after the pop-up request, and also when there is no pop-up manager.
    OnPlayerDied.Raise();
}

void VortaDiePlayerState::FinishActions() {
    DieState::FinishActions();
    if (auto* follow = CameraFollow()) {
        follow->SetEnabled(true);
        // A camera trigger may have held the camera's height before the death.
        if (auto* game = dynamic_cast<VortaFollowTarget*>(follow)) game->OnMoveCamera(true, 0.f);
        follow->RestorePosition();
    }
}

}  // namespace Vorta
