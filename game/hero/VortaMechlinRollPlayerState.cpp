/*
 * Adds a delayed, flattened liquid shape to the base roll and takes it back once the base has
 * finished.
 */
#include "game/hero/VortaMechlinRollPlayerState.h"

#include "game/aliens/MechlinGameCharacter.h"
#include "game/hero/VortaMechlinMoves.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaMechlinRollPlayerState, "Vorta.VortaMechlinRollPlayerState") {}

namespace Vorta {

namespace {

const platform::Vector3 kRollLiquidScale{0.1f, 0.1f, 0.04f};

}  // namespace

void VortaMechlinRollPlayerState::StartState() {
    VortaRollPlayerState::StartState();
    // Null for other characters, whose roll then stays the plain one. The delay of 0.2 counts from
    // after the base roll's own start.
    if (MechlinGameCharacter* alien = VortaMechlinMoves::CharacterOf(*this))
        alien->LiquidTransform(LIQUID_DELAY, kRollLiquidScale);
}

void VortaMechlinRollPlayerState::FinishState() {
    VortaRollPlayerState::FinishState();
    VortaMechlinMoves::ToHuman(*this);
}

}  // namespace Vorta
