/*
 * Plays the base side attack in a liquid body, made human again after the base has finished, and
 * puts a merge in place of what the attack does to the enemies it reaches.
 */
#include "game/hero/VortaMechlinSideTransformationPlayerState.h"

#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/hero/VortaMechlinMoves.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaMechlinSideTransformationPlayerState,
                  "Vorta.VortaMechlinSideTransformationPlayerState") {}

namespace Vorta {

void VortaMechlinSideTransformationPlayerState::StartState() {
    VortaCharacterSideAttackPlayerState::StartState();
    VortaMechlinMoves::ToLiquid(*this);
}

void VortaMechlinSideTransformationPlayerState::FinishState() {
    VortaCharacterSideAttackPlayerState::FinishState();
    VortaMechlinMoves::ToHuman(*this);
}

void VortaMechlinSideTransformationPlayerState::AttackAffectedEnemies(
    PlexaRunnerEngine::CollisionData& data) {
    // The result is not needed: when no merge starts, the contact does nothing here, since the
    // base attack is not called.
    VortaMechlinMoves::MergeWith(*this, data.ModuleObject.Get());
}

}  // namespace Vorta
