/*
 * Plays the base roll attack in a liquid body, changing shape after the base has started and back
 * to human after it has finished, with contacts offered to the merge first.
 */
#include "game/hero/VortaMechlinRollAttackState.h"

#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/hero/VortaMechlinMoves.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaMechlinRollAttackState, "Vorta.VortaMechlinRollAttackState") {}

namespace Vorta {

void VortaMechlinRollAttackState::StartState() {
    VortaCharacterRollAttackPlayerState::StartState();
    VortaMechlinMoves::ToLiquid(*this);
}

void VortaMechlinRollAttackState::FinishState() {
    VortaCharacterRollAttackPlayerState::FinishState();
    VortaMechlinMoves::ToHuman(*this);
}

void VortaMechlinRollAttackState::OnHitModuleObject(PlexaRunnerEngine::CollisionData& data) {
    // A merge that starts uses the contact up, so the machine is not attacked as well; a refused
    // one hands on the same data.
    if (!VortaMechlinMoves::MergeWith(*this, data.ModuleObject.Get()))
        VortaCharacterRollAttackPlayerState::OnHitModuleObject(data);
}

}  // namespace Vorta
