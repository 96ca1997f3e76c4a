/*
 * Picks a clip by state id or at random and hands it to the game's sound manager. Lookups return
 * null when nothing fits, and every play method passes its result to Play, which turns null into
 * silence. The lists are only read here.
 */
#include "game/aliens/VortaCharactersSounds.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Random.h"

PLATFORM_REGISTER(Vorta::VortaCharactersSounds, "Vorta.VortaCharactersSounds") {
    using Vorta::VortaCharactersSounds;
    type.Field("CalloutClips", &VortaCharactersSounds::CalloutClips);
    type.Field("CalloutClipsNegatives", &VortaCharactersSounds::CalloutClipsNegatives);
    type.Field("SkillClips", &VortaCharactersSounds::SkillClips);
    type.Field("AudioClipList", &VortaCharactersSounds::AudioClipList);
}

namespace Vorta {

namespace {

platform::AudioClip* AnyOf(const VortaCharactersSounds::Clips& clips) {
    if (clips.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: three clips give index 0, 1 or 2. The chosen
    // entry may itself be unset, which Play also accepts.
    return clips[std::size_t(platform::Random::Range(0, int(clips.size())))].Get();
}

}  // namespace

platform::AudioClip* VortaCharactersSounds::GetAudioClipFromStateId(int state) const {
    // The first entry with the state wins, even if its clip is unset; later duplicates are not
    // tried.
    for (const CharacterAudioClipData& entry : AudioClipList)
        if (entry.StateId == state) return entry.AudioClip.Get();
    return nullptr;
}

void VortaCharactersSounds::PlaySFXForState(int state) {
    Play(GetAudioClipFromStateId(state));
}

void VortaCharactersSounds::PlayCalloutSFX(bool isPositiveSFX) {
    Play(GetRandomCalloutClip(isPositiveSFX));
}

void VortaCharactersSounds::PlaySkillSFX() {
    Play(GetRandomSkillClip());
}

platform::AudioClip* VortaCharactersSounds::GetRandomCalloutClip(bool isPositiveSFX) const {
    return GetRandomClip(CalloutClips, isPositiveSFX);
}

platform::AudioClip* VortaCharactersSounds::GetRandomSkillClip() const {
    return GetRandomClip(SkillClips, true);
}

platform::AudioClip* VortaCharactersSounds::GetRandomClip(const Clips& clips,
                                                          bool isPositiveSound) const {
    // This check comes before the choice of list, so a negative callout also needs at least one
    // entry in CalloutClips.
    if (clips.empty()) return nullptr;
    return AnyOf(isPositiveSound ? clips : CalloutClipsNegatives);
}

void VortaCharactersSounds::Play(platform::AudioClip* clip) {
    if (!clip) return;
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    // Without a game manager or its sound manager the request is dropped, not queued.
    if (auto* sounds = game ? game->SoundManager() : nullptr) sounds->PlaySound(clip);
}

}  // namespace Vorta
