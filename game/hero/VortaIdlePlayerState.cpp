/*
 * Puts the hero in place at the camper when the idle state starts. StartActions looks up the
 * Vanhaul object, has it show and reposition the hero, and in between may switch off his device.
 * Without a Vanhaul in the world it stops after the base start.
 */
#include "game/hero/VortaIdlePlayerState.h"

#include "game/aliens/VortaGameCharacter.h"
#include "game/enemies/Vanhaul.h"
#include "game/track/VortaLevelManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

PLATFORM_REGISTER(Vorta::VortaIdlePlayerState, "Vorta.VortaIdlePlayerState") {}

namespace Vorta {

void VortaIdlePlayerState::StartActions() {
    VortaPlayerState::StartActions();
    Vanhaul = platform::World::Current().FindObjectOfType<Vorta::Vanhaul>();
    if (!Vanhaul) return;
    Vanhaul->ShowKadeHigh();
    HideDeviceBeforeFirstLevel();
    Vanhaul->RepositionPlayer();
}

void VortaIdlePlayerState::HideDeviceBeforeFirstLevel() {
    // The hero gets the device in the first level: a new profile shows him without it.
    auto* character = platform::World::Current().FindObjectOfType<VortaGameCharacter>();
    // This is a prefix test, so a name with something appended after KADE_HIGH still counts, while
    // another character keeps its device.
    if (!character || !character->gameObject()->name().starts_with(Vorta::Vanhaul::KADE_HIGH))
        return;
    VortaLevelManager* levels = VortaLevelManager::Instance();
    // The device is only ever switched off here; once a second level is unlocked it is left as it
    // is.
    if (levels && levels->GetMaxLevelUnlocked() == 1 && character->Shiftcore)
        character->Shiftcore->SetActive(false);
}

}  // namespace Vorta
