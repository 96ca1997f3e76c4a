/*
 * Changes the defence on the character's level record in place, so whatever shares that record
 * sees the bonus until the item ends.
 */
#include "game/flow/DefenseItem.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::DefenseItem, "Vorta.DefenseItem") {}

namespace Vorta {

void DefenseItem::UseItem() {
    PlexaRunnerEngine::GameCharacter* character = CharacterAtRequiredLevel();
    if (!character || !character->Level) return;
    raised_ = character->Level;
    // The amount is copied so that a later change to the item's record cannot alter what is taken
    // back: 5 raised by 3 to 8 returns to 5.
    given_ = Data->Quantity;
    raised_->Defense += given_;
    isActive = true;
    GameItem::UseItem();
}

void DefenseItem::DisableItemEffect() {
    if (!isActive) return;
    isActive = false;
    if (raised_) raised_->Defense -= given_;
    raised_.reset();
    GameItem::DisableItemEffect();
}

}  // namespace Vorta
