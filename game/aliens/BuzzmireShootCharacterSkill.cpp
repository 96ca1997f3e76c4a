/*
 * Plays the character's skill sound, then starts one shot for each enemy found, or a single
 * straight one. The search reads the detector once, and every shot goes through StartShot.
 */
#include "game/aliens/BuzzmireShootCharacterSkill.h"

#include <vector>

#include "PlexaRunnerEngine/hero/EnemyLocation.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/aliens/VortaGameCharacter.h"
#include "game/hero/VortaEnemyDetector.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BuzzmireShootCharacterSkill, "Vorta.BuzzmireShootCharacterSkill") {}

namespace Vorta {

void BuzzmireShootCharacterSkill::UseAction() {
    // The cast gives null when the hero has no character or one of another type; the sound is then
    // skipped and the shot still goes on.
    if (auto* character = PlayerController ? dynamic_cast<VortaGameCharacter*>(
                                                 PlayerController->CurrentCharacter.Get())
                                           : nullptr)
        character->PlaySkillSFX();
    // If any of the three is missing, the search is skipped and the straight shot is used.
    if (EnemyDetector && DetectEnemies && ProjectilePrefab) {
        const std::vector<PlexaRunnerEngine::ModuleObject*> enemies =
            EnemyDetector->EnemiesAtLocation<PlexaRunnerEngine::ModuleObject>(
                PlexaRunnerEngine::EnemyLocation::RightDown, ENEMY_LAYER);
        for (PlexaRunnerEngine::ModuleObject* enemy : enemies) StartShot(AimPoint(enemy));
        // Three enemies mean three shots and no straight one besides.
        if (!enemies.empty()) return;
    }
    // The zero vector stands for having no target.
    StartShot(platform::Vector3(0.f));
}

}  // namespace Vorta
