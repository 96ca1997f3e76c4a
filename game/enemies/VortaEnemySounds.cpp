/*
 * Looks up the clips listed for a state, draws one at random and hands it to the game's
 * SoundManager.
 */
#include "game/enemies/VortaEnemySounds.h"

#include "PlexaRunnerEngine/core/SoundManager.h"
#include "game/flow/VortaGameManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Random.h"

PLATFORM_REGISTER(Vorta::VortaEnemySounds::EnemyAudioClipData, "Vorta.EnemyAudioClipData") {
    using Data = Vorta::VortaEnemySounds::EnemyAudioClipData;
    type.Field("StateId", &Data::StateId);
    type.Field("AudioClips", &Data::AudioClips);
}

PLATFORM_REGISTER(Vorta::VortaEnemySounds, "Vorta.VortaEnemySounds") {
    type.Field("AudioClipList", &Vorta::VortaEnemySounds::AudioClipList);
}

namespace Vorta {

platform::AudioClip* VortaEnemySounds::GetAudioClipFromStateId(int state) {
    for (const EnemyAudioClipData& entry : AudioClipList) {
        if (entry.StateId != state) continue;
        // The first entry with the state decides: if it is empty the search stops, even when a
        // later entry for the same state has clips.
        if (entry.AudioClips.empty()) return nullptr;
        // The index relies on Range leaving out its upper end: three clips give 0, 1 or 2.
        const int count = int(entry.AudioClips.size());
        return entry.AudioClips[size_t(platform::Random::Range(0, count))].Get();
    }
    return nullptr;
}

void VortaEnemySounds::PlaySFXForState(int state) {
    platform::AudioClip* clip = GetAudioClipFromStateId(state);
    // A missing clip, game manager or sound manager just means silence.
    VortaGameManager* game = clip ? VortaGameManager::Instance() : nullptr;
    if (auto* sounds = game ? game->SoundManager() : nullptr) sounds->PlaySound(clip);
}

}  // namespace Vorta
