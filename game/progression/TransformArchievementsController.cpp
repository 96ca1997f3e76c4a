/*
 * Listens for transformations while bound and adds 1 to each TransformInto record that matches the
 * new character. Matching is by record id alone, so the ids must follow the patterns built here.
 */
#include "game/progression/TransformArchievementsController.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "game/aliens/TransformationManager.h"
#include "game/progression/ExperienceManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/NumberFormat.h"

PLATFORM_REGISTER(Vorta::TransformArchievementsController,
                  "Vorta.TransformArchievementsController") {}

namespace Vorta {

void TransformArchievementsController::BindEvents() {
    TransformationManager::OnTransformed.Subscribe(
        this, &TransformArchievementsController::TransformationManager_OnTransformed);
}

void TransformArchievementsController::UnBindEvents() {
    TransformationManager::OnTransformed.Unsubscribe(
        this, &TransformArchievementsController::TransformationManager_OnTransformed);
}

void TransformArchievementsController::TransformationManager_OnTransformed(
    PlexaRunnerEngine::GameCharacter* character) {
    if (!character) return;
    const std::string& alien = character->Id;
    // Both hero ids count as human, so turning back into the hero adds nothing to the any-alien
    // record.
    const bool human =
        alien == ExperienceManager::HERO_ID || alien == ExperienceManager::HERO_HIGH_ID;
    for (const auto& record : RecordsOfType(ArchievementType::TransformInto)) {
        if (!record) continue;
        if (record->Id == kAnyAlienId && !human) UpdateArchievementProgresion(record->Id, 1.f);
        // The amount is part of the id, so records for the same alien with different amounts, such
        // as 10 and 50, all advance on one transformation.
        if (record->Id ==
            kAlienIdPrefix + alien + "_" + platform::NumberFormat::Format(record->Amount))
            UpdateArchievementProgresion(record->Id, 1.f);
    }
}

}  // namespace Vorta
