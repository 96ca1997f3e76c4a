/*
 * Turns gate activations into achievement progress. Init picks the gate records out once, and
 * BindEvents hooks the static gate event whose handler reads that list. An activation goes first
 * to the total and then, if the hero has a character, to the records that match it.
 */
#include "game/progression/GateArchievementController.h"

#include <string>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/track/GateModuleObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/Utf8.h"

PLATFORM_REGISTER(Vorta::GateArchievementController, "Vorta.GateArchievementController") {}

namespace Vorta {

namespace {

// Empty without a hero or a character.
std::string CurrentCharacterId() {
    auto* players = VortaPlayerManager::Instance();
    auto* hero = players ? players->PlayerController() : nullptr;
    return hero && hero->CurrentCharacter ? hero->CurrentCharacter->Id : std::string();
}

}  // namespace

void GateArchievementController::BindEvents() {
    GateModuleObject::OnGateActivated.Subscribe(
        this, &GateArchievementController::GateModuleObject_OnGateActivated);
}

void GateArchievementController::UnBindEvents() {
    GateModuleObject::OnGateActivated.Unsubscribe(
        this, &GateArchievementController::GateModuleObject_OnGateActivated);
}

void GateArchievementController::Init() {
    gateAchievements = RecordsOfType(ArchievementType::Gate);
}

// The total is a gate record too: it is skipped below so that a gate counts there once.
void GateArchievementController::GateModuleObject_OnGateActivated() {
    const std::string character = platform::Utf8::ToUpperInvariant(CurrentCharacterId());
    UpdateArchievementProgresion(TOTAL_GATE_ARCHIVEMENT_ID, 1.f);
    // A search for an empty string succeeds in every id, so without this return each gate record
    // would advance.
    if (character.empty()) return;
    // The match is a substring search in upper case: a character "abc" is found in
    // "ActivateGate_Abc" as "ABC".
    for (const auto& record : gateAchievements)
        if (record && record->Id != TOTAL_GATE_ARCHIVEMENT_ID &&
            platform::Utf8::ToUpperInvariant(record->Id).find(character) != std::string::npos)
            UpdateArchievementProgresion(record->Id, 1.f);
}

}  // namespace Vorta
