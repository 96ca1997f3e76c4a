/*
 * Turns a gate contact into a lane change. The gate's side picks the direction, the playing hero
 * is asked whether it can move that way, and the first of its active states carries the move out.
 */
#include "game/aliens/VortaDashrexGameCharacter.h"

#include "PlexaRunnerEngine/hero/ChangeLaneDirection.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/track/GateModuleObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaDashrexGameCharacter, "Vorta.VortaDashrexGameCharacter") {}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;

void VortaDashrexGameCharacter::CollisionWithGate(GateModuleObject* gate) {
    const Vorta::GatePosition side = gate ? gate->GatePosition : Vorta::GatePosition::None;
    const ChangeLaneDirection direction =
        side == Vorta::GatePosition::Left    ? ChangeLaneDirection::Left
        : side == Vorta::GatePosition::Right ? ChangeLaneDirection::Right
                                             : ChangeLaneDirection::None;
    VortaPlayerController* hero = VortaPlayerController::Playing();
    // The empty test has to come before front() below, which is undefined on an empty list.
    if (!hero || !hero->CanChangeLane(direction, true) || hero->ActiveStates.empty()) return;
    PlexaRunnerEngine::PlayerState* first = hero->ActiveStates.front().Get();
    // A lane change already at the front of the active states is left alone, so meeting the gate
    // again during the move doesn't start a second one.
    if (!first || first->Id == VortaPlayerStateEnum::ChangeLaneLeft ||
        first->Id == VortaPlayerStateEnum::ChangeLaneRight)
        return;
    first->OnChangeLane(side == Vorta::GatePosition::Right ? ChangeLaneDirection::Right
                                                           : ChangeLaneDirection::Left);
}

}  // namespace Vorta
