/*
 * Gives the scientist's states one way to reach their boss, the hero, the animator and the sound
 * manager. Nothing is cached: each call walks from the state or the game manager again, so the
 * answers follow a changed hero or boss. The speed, gap and trigger helpers build on FeralisOf and
 * FeralisHero.
 */
#include "game/enemies/FeralisFight.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/BossEnemyState.h"
#include "game/enemies/VortaFeralisBossController.h"
#include "platform/core/Transform.h"

namespace Vorta {

VortaFeralisBossController* FeralisOf(const BossEnemyState& state) {
    // A state without a boss gives null as well, since casting a null pointer yields null.
    return dynamic_cast<VortaFeralisBossController*>(state.BossController.Get());
}

PlexaRunnerEngine::PlayerController* FeralisHero() {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    PlexaRunnerEngine::PlayerManager* players = game ? game->PlayerManager() : nullptr;
    return players ? players->PlayerController() : nullptr;
}

float HeroRunSpeed() {
    PlexaRunnerEngine::PlayerController* hero = FeralisHero();
    return hero && hero->Config ? hero->Config->MoveConfig.RunSpeed : 0.f;
}

float HeroCurrentSpeed() {
    PlexaRunnerEngine::PlayerController* hero = FeralisHero();
    return hero ? hero->Data.CurrentSpeed : 0.f;
}

float FeralisGapToHero(const BossEnemyState& state) {
    PlexaRunnerEngine::PlayerController* hero = FeralisHero();
    if (!hero || !state.BossController) return 0.f;
    // Positive while the boss is ahead: boss at z 30 and hero at z 12 give 18. A result of 0 can
    // mean level with the hero or that one of them is missing, so a caller that must tell these
    // apart has to check for them itself.
    return state.BossController->transform()->position().z - hero->transform()->position().z;
}

void FireFeralisTrigger(const BossEnemyState& state) {
    VortaFeralisBossController* boss = FeralisOf(state);
    platform::Animator* animator = boss ? boss->FeralisAnimator.Get() : nullptr;
    // An empty list has to be ruled out before front() is called, which is undefined on an empty
    // vector.
    if (!animator || state.AnimationTriggers.empty()) return;
    const std::string& trigger = state.AnimationTriggers.front();
    if (!trigger.empty()) animator->SetTrigger(trigger);
}

void PlayFeralisSound(platform::AudioClip* clip) {
    // Without a clip the game manager is not even asked for, and the null carries through to the
    // check below.
    PlexaRunnerEngine::GameManager* game =
        clip ? PlexaRunnerEngine::GameManager::Instance() : nullptr;
    if (auto* sounds = game ? game->SoundManager() : nullptr) sounds->PlaySound(clip);
}

}  // namespace Vorta
