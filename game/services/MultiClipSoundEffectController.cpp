/*
 * Plays layered music on one audio source per clip and changes its intensity by volume alone, so
 * the layers stay in step while they come and go. InitComponent builds the sources, the play
 * methods start them together, and AddLayer and RemoveLayer move CurrentLayerIndex and then
 * reapply the volumes. The play and fade overrides first check the kind of record and hand an
 * ordinary one to the base controller.
 */
#include "game/services/MultiClipSoundEffectController.h"

#include <algorithm>
#include <optional>

#include "game/services/MultiClipSoundEffect.h"
#include "game/services/VortaSoundManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MultiClipSoundEffectController, "Vorta.MultiClipSoundEffectController") {}

namespace Vorta {

bool MultiClipSoundEffectController::IsValid(const SoundEffect* record) const {
    // The cast of a null record gives null, so a controller without a record does not count as
    // layered.
    return dynamic_cast<const MultiClipSoundEffect*>(record) != nullptr;
}

void MultiClipSoundEffectController::InitComponent(std::shared_ptr<SoundEffect> record) {
    if (!IsValid(record.get())) return SoundEffectController::InitComponent(std::move(record));
    sound = std::move(record);
    // The static cast relies on the IsValid check above.
    const auto& multi = static_cast<const MultiClipSoundEffect&>(*sound);
    sound->maxAudioSources = int(multi.Clips.size());
    for (const auto& clip : multi.Clips) {
        // A temporary single-clip record lets each layer go through the same CreateAudioSource as
        // an ordinary sound.
        SoundEffect layer(clip.Get());
        layer.loop = multi.loop;
        layer.delayUntilNextPlay = multi.delayUntilNextPlay;
        layer.multiplePlayDelay = multi.multiplePlayDelay;
        layer.defaultVolume = multi.defaultVolume;
        layer.defaultPitch = multi.defaultPitch;
        layer.defaultPan = multi.defaultPan;
        audioSourceBuffer.emplace_back(CreateAudioSource(layer));
    }
    CurrentLayerIndex = 0;
    MaxLayers = int(audioSourceBuffer.size());
}

// Silent layers are started too, so that AddLayer can bring one in at the right place in the music
// just by raising its volume. With three layers and CurrentLayerIndex at 1, the volumes become 1,
// 1 and 0.
void MultiClipSoundEffectController::StartLayers(bool audible, std::optional<float> delay) {
    for (int i = 0; i < int(audioSourceBuffer.size()); ++i) {
        platform::AudioSource* source = audioSourceBuffer[size_t(i)].Get();
        if (!source) continue;
        // A finished fade-out leaves its source disabled.
        source->SetEnabled(true);
        if (source->isPlaying()) source->Stop();
        source->SetVolume(audible && i <= CurrentLayerIndex ? 1.f : 0.f);
        if (delay) {
            source->PlayDelayed(*delay);
        } else {
            if (source->pitch() == 0.f) source->SetPitch(1.f);
            source->Play();
        }
    }
}

void MultiClipSoundEffectController::Play() {
    if (!Layered()) return SoundEffectController::Play();
    // With music switched off the layers still run, at volume 0.
    if (CanPlay()) StartLayers(VortaSoundManager::MusicSwitchedOn(), std::nullopt);
}

void MultiClipSoundEffectController::PlayDelayed(float delay) {
    if (!Layered()) return SoundEffectController::PlayDelayed(delay);
    if (CanPlay()) StartLayers(true, delay);
}

void MultiClipSoundEffectController::PlayFadeIn(float fadeInTime, bool muted) {
    if (!Layered()) return SoundEffectController::PlayFadeIn(fadeInTime, muted);
    if (!CanPlay()) return;
    const int audible = CurrentLayerIndex;
    // The index is lowered while Play runs, so only layer 0 gets a volume above 0. FadeIn takes
    // the volume it finds as its target, so layer 0 climbs to that level while the higher layers
    // keep a target of 0.
    CurrentLayerIndex = 0;
    Play();
    // Put back before the loop, so that the fade covers each selected layer and the next
    // RestoreVolumes makes them heard.
    CurrentLayerIndex = audible;
    for (int i = 0; i <= CurrentLayerIndex && i < int(audioSourceBuffer.size()); ++i)
        if (auto* source = audioSourceBuffer[size_t(i)].Get())
            StartRoutine(FadeIn(source, fadeInTime));
}

// Each selected layer gets its own routine with the same duration. FadeOut scales its steps to the
// starting volume, so loud and quiet layers reach silence together.
void MultiClipSoundEffectController::StopFadeOut(float fadeOutTime) {
    if (!Layered()) return SoundEffectController::StopFadeOut(fadeOutTime);
    for (int i = 0; i <= CurrentLayerIndex && i < int(audioSourceBuffer.size()); ++i)
        if (auto* source = audioSourceBuffer[size_t(i)].Get())
            StartRoutine(FadeOut(source, fadeOutTime));
}

void MultiClipSoundEffectController::SetVolume(float volume) {
    // The base call sets every source, including the layers that should be silent; RestoreVolumes
    // then reads the new volume from layer 0 and mutes those above the index.
    SoundEffectController::SetVolume(volume);
    RestoreVolumes();
}

bool MultiClipSoundEffectController::AddLayer() {
    if (!Layered()) return false;
    // With three layers the index goes 0, 1, 2 and stays at 2. With none, the inner minimum is -1
    // and the outer maximum holds it at 0.
    CurrentLayerIndex = std::max(0, std::min(CurrentLayerIndex + 1, MaxLayers - 1));
    RestoreVolumes();
    return true;
}

bool MultiClipSoundEffectController::RemoveLayer() {
    if (!Layered()) return false;
    CurrentLayerIndex = std::max(CurrentLayerIndex - 1, 0);
    RestoreVolumes();
    return true;
}

void MultiClipSoundEffectController::Reset() {
    // Only the index moves here; the volumes follow at the next play or RestoreVolumes.
    CurrentLayerIndex = 0;
}

void MultiClipSoundEffectController::RestoreVolumes() {
    if (!Layered() || audioSourceBuffer.empty() || !audioSourceBuffer.front()) return;
    // Layer 0 serves as the reference because AddLayer and RemoveLayer keep the index at 0 or
    // above, so it is among the audible layers. At 0.6 with index 1, three layers get 0.6, 0.6 and
    // 0.
    const float audible = audioSourceBuffer.front()->volume();
    for (int i = 0; i < int(audioSourceBuffer.size()); ++i)
        if (auto* source = audioSourceBuffer[size_t(i)].Get())
            source->SetVolume(i <= CurrentLayerIndex ? audible : 0.f);
}

}  // namespace Vorta
