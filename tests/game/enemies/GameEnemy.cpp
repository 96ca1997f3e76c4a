/*
 * Gives the enemy tests a sound source to watch and reads an enemy's outward results from the
 * running world.
 */
#include "game/enemies/GameEnemy.h"

#include "game/flow/VortaGameManager.h"
#include "game/services/VortaSoundManager.h"

namespace Vorta::testing {

platform::AudioSource* GameEnemy::AddSounds() {
    VortaGameManager::Instance();
    auto* sounds = world.Create("Sounds")->AddComponent<VortaSoundManager>();
    auto* effects = sounds->gameObject()->AddComponent<platform::AudioSource>();
    sounds->FXSource = effects;
    return effects;
}

int GameEnemy::ShownEffects() {
    // Relies on the search passing over inactive objects, such as AddEffect's templates.
    return int(world.world().FindObjectsOfType<platform::ParticleSystem>().size());
}

std::string GameEnemy::FiredTrigger() {
    world.StepFrames(1);
    // Reads the playing state, not the trigger itself, so a state entered earlier and still
    // playing is reported again.
    const platform::AnimatorStateInfo playing = animator->GetCurrentAnimatorStateInfo(0);
    for (const char* trigger :
         {"melee", "shoot", "advance", "stop", "die", "goback", "idle", "beforeattack"})
        if (playing.IsName(trigger)) return trigger;
    return "";
}

}  // namespace Vorta::testing
