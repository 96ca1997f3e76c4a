/*
 * Holds the hero at the camper until the level has been set up, then turns him to RotationToRun
 * and starts the run. The level event only raises the IsTurningToLookAtDoor flag; LateUpdate does
 * the turning while the flag is up and changes state at the end. The subscription follows enabling
 * and disabling, not the start and finish of the state, so the event can also arrive while the
 * state is not running.
 */
#include "game/hero/VortaLeaveVanhaulPlayerState.h"

#include <algorithm>

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "PlexaRunnerEngine/track/ModuleGenerator.h"
#include "game/aliens/VortaGameCharacter.h"
#include "game/enemies/Vanhaul.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"
#include "platform/math/Rotation.h"

PLATFORM_REGISTER(Vorta::VortaLeaveVanhaulPlayerState, "Vorta.VortaLeaveVanhaulPlayerState") {
    // The one field registered here; the class's other fields are set at run time.
    type.Field("RotationToRun", &Vorta::VortaLeaveVanhaulPlayerState::RotationToRun);
}

namespace Vorta {

using PlexaRunnerEngine::ModuleGenerator;

void VortaLeaveVanhaulPlayerState::StartActions() {
    VortaPlayerState::StartActions();
    // Drops a turn left over from an earlier use, so the hero waits for the next level event.
    IsTurningToLookAtDoor = false;
    Vanhaul = platform::World::Current().FindObjectOfType<Vorta::Vanhaul>();
}

void VortaLeaveVanhaulPlayerState::FinishActions() {
    // A missing controller or a character of another type gives null and is skipped; the base
    // still finishes the state.
    if (auto* character = PlayerController ? dynamic_cast<VortaGameCharacter*>(
                                                 PlayerController->CurrentCharacter.Get())
                                           : nullptr)
        character->ApplyAmbientColor();
    VortaPlayerState::FinishActions();
}

void VortaLeaveVanhaulPlayerState::OnEnable() {
    ModuleGenerator::OnLevelInitFinished.Subscribe(
        this, &VortaLeaveVanhaulPlayerState::HandleOnLevelInitFinished);
}

void VortaLeaveVanhaulPlayerState::OnDisable() {
    ModuleGenerator::OnLevelInitFinished.Unsubscribe(
        this, &VortaLeaveVanhaulPlayerState::HandleOnLevelInitFinished);
}

void VortaLeaveVanhaulPlayerState::HandleOnLevelInitFinished(
    std::shared_ptr<PlexaRunnerEngine::LevelData> /*levelData*/) {
    TurnToLookAtDoor();
}

void VortaLeaveVanhaulPlayerState::LateUpdate() {
    if (!IsTurningToLookAtDoor || !PlayerController) return;
    auto* hero = PlayerController->transform();
    const platform::Quaternion goal = platform::Euler(RotationToRun);
    // Each frame covers a share of the angle that is left, so the turn slows towards its end. At
    // 0.02 s a frame the share is 0.2: 90 degrees become 72, then 57.6, and drop below 5 on the
    // 13th frame. The cap of 1 keeps a frame longer than 0.1 s from turning him past the goal.
    hero->SetRotation(platform::Slerp(hero->rotation(), goal,
                                      std::min(1.f, platform::Time::deltaTime() * TURN_RATE)));
    // The shrinking steps would hardly ever land exactly on the goal, so the last few degrees are
    // made up in one go below.
    if (platform::Angle(hero->rotation(), goal) >= FACING_WITHIN) return;
    IsTurningToLookAtDoor = false;
    hero->SetRotation(goal);
    // The run may have started already: the hero then only finishes his turn.
    if (IsStarted && !IsFinished) ChangeState(PlexaRunnerEngine::PlayerStateEnum::Run, true);
}

}  // namespace Vorta
