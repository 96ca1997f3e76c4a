/*
 * Wraps the jump attack in the alien's change to liquid and back, and tries a merge with whatever
 * is touched before the ordinary hit handling.
 */
#include "game/hero/VortaMechlinJumpAttackState.h"

#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/hero/VortaMechlinMoves.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaMechlinJumpAttackState, "Vorta.VortaMechlinJumpAttackState") {}

namespace Vorta {

void VortaMechlinJumpAttackState::StartState() {
    VortaJumpAttackPlayerState::StartState();
    // Tested after the base start, because that call may already have left the state for want of a
    // target.
    if (!IsFinished) VortaMechlinMoves::ToLiquid(*this);
}

void VortaMechlinJumpAttackState::FinishState() {
    VortaJumpAttackPlayerState::FinishState();
    VortaMechlinMoves::ToHuman(*this);
}

void VortaMechlinJumpAttackState::OnHitModuleObject(PlexaRunnerEngine::CollisionData& data) {
    // A successful merge has already changed the state, so the base must not handle the same hit
    // again.
    if (!VortaMechlinMoves::MergeWith(*this, data.ModuleObject.Get()))
        VortaJumpAttackPlayerState::OnHitModuleObject(data);
}

}  // namespace Vorta
