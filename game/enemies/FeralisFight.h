#pragma once

#include "platform/audio/AudioClip.h"

namespace PlexaRunnerEngine {
class PlayerController;
}

namespace Vorta {

class BossEnemyState;
class VortaFeralisBossController;

// What the scientist's states share: their boss, the hero it runs ahead of, the sound and
// animator trigger they start with. Each answers none or zero when what it reads is missing.

// The state's owner when it is the scientist.
VortaFeralisBossController* FeralisOf(const BossEnemyState& state);
// The scene's hero controller.
PlexaRunnerEngine::PlayerController* FeralisHero();
// The configured run speed of the hero's current character.
float HeroRunSpeed();
// The speed the hero's states hand on to each other.
float HeroCurrentSpeed();
// Boss z minus hero z; 0 without either.
float FeralisGapToHero(const BossEnemyState& state);
// Fires the first of the state's triggers on the scientist's own animator: nothing without
// that animator, for an empty list or an empty name.
void FireFeralisTrigger(const BossEnemyState& state);
// Through the scene's sound manager; nothing for no clip.
void PlayFeralisSound(platform::AudioClip* clip);

}  // namespace Vorta
