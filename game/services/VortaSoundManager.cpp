/*
 * Maps sound ids to controller components on this object and sends play, stop and volume requests
 * through them. Awake builds the map from the configured list and adds one shared controller, on
 * which all one-shots sound. The play methods set the volume from the saved switches just before
 * they start, so a switched-off sound runs silently instead of being skipped. Music is tracked by
 * one current id, and changes of either switch are announced through static events.
 */
#include "game/services/VortaSoundManager.h"

#include <algorithm>

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "game/services/MultiClipSoundEffect.h"
#include "game/services/MultiClipSoundEffectController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaSoundManager, "Vorta.VortaSoundManager") {
    type.Field("registeredSoundsList", &Vorta::VortaSoundManager::registeredSoundsList);
}

namespace Vorta {

using PlexaRunnerEngine::Debug;

// Static, so subscriptions survive the manager being replaced and each listener has to remove its
// own.
platform::Event<bool> VortaSoundManager::OnSoundFXChanged;
platform::Event<bool> VortaSoundManager::OnMusicChanged;

namespace {

std::shared_ptr<PlexaRunnerEngine::GameSettings> SavedSettings() {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    return game ? game->Settings() : nullptr;
}

}  // namespace

bool VortaSoundManager::MusicSwitchedOn() {
    const auto settings = SavedSettings();
    // Without a game manager or settings, music counts as switched on; sound effects follow the
    // same rule.
    return !settings || settings->MusicEnabled;
}

bool VortaSoundManager::SoundSwitchedOn() {
    const auto settings = SavedSettings();
    return !settings || settings->SoundEnabled;
}

void VortaSoundManager::Awake() {
    SoundManager::Awake();
    soundsDictionary.clear();
    // The first record with a given id wins; a later one with the same id gets no controller.
    for (const auto& record : registeredSoundsList) AddSound(record, true);
    auto shared = std::make_shared<SoundEffect>();
    shared->id = internalSharedSndId;
    AddSound(shared, true);
    // AddSound only reports success, so the controller is looked up by id. It is kept because
    // one-shots of a clip do nothing without it.
    sharedSndEffect = Item(internalSharedSndId);
}

void VortaSoundManager::OnEnable() {
    SetMuteStateForAll(false);
}

void VortaSoundManager::OnDisable() {
    if (soundsDictionary.empty()) return;
    Debug::Log("[SoundManager] Disabling SoundManager...");
    SetMuteStateForAll(true);
}

void VortaSoundManager::CheckSoundsSetting() {
    const auto settings = SavedSettings();
    // Without settings both volumes stay as they are and no event is raised.
    if (!settings) return;
    SetSFXVolume(settings->SoundEnabled);
    SetMusicVolume(settings->MusicEnabled);
}

void VortaSoundManager::RegisterSound(std::shared_ptr<SoundEffect> effect, bool checkForDuplicate) {
    if (!effect) return;
    // This check compares whole effects in the list, while AddSound compares ids in the map. A
    // different effect under an id in use therefore joins the list, but the existing controller
    // stays in charge.
    if (checkForDuplicate &&
        std::any_of(registeredSoundsList.begin(), registeredSoundsList.end(),
                    [&](const auto& known) { return known && *known == *effect; }))
        return;
    registeredSoundsList.push_back(effect);
    AddSound(effect, true);
}

void VortaSoundManager::UnregisterSound(const std::string& id) {
    // Only the first match leaves the list. Its controller stays in the map and can still be
    // played until RemoveSound is called.
    auto found = std::find_if(registeredSoundsList.begin(), registeredSoundsList.end(),
                              [&](const auto& known) { return known && known->id == id; });
    if (found != registeredSoundsList.end()) registeredSoundsList.erase(found);
}

bool VortaSoundManager::AddSound(std::shared_ptr<SoundEffect> effect, bool checkForDuplicate) {
    if (!effect) return false;
    if (checkForDuplicate && soundsDictionary.count(effect->id)) return false;
    // The controller type follows the effect's dynamic type, so an effect with several clips must
    // arrive as a MultiClipSoundEffect.
    SoundEffectController* controller =
        dynamic_cast<MultiClipSoundEffect*>(effect.get())
            ? gameObject()->AddComponent<MultiClipSoundEffectController>()
            : gameObject()->AddComponent<SoundEffectController>();
    effect->ResetDefaults();
    // Copied now because the move below leaves effect null, and the map still needs the id.
    const std::string id = effect->id;
    controller->InitComponent(std::move(effect));
    soundsDictionary[id] = controller;
    return true;
}

void VortaSoundManager::RemoveSound(const std::string& id) {
    auto found = soundsDictionary.find(id);
    if (found == soundsDictionary.end()) return;
    // A null reference only skips the destruction; the map entry goes in both cases.
    if (SoundEffectController* controller = found->second.Get())
        platform::Object::Destroy(controller);
    soundsDictionary.erase(found);
}

SoundEffectController* VortaSoundManager::Item(const std::string& id) const {
    auto found = soundsDictionary.find(id);
    return found == soundsDictionary.end() ? nullptr : found->second.Get();
}

// Item plus a warning that names the failed operation. The music methods call Item directly, so an
// unknown music id stays quiet in the log.
SoundEffectController* VortaSoundManager::Find(const std::string& id, const char* operation) const {
    SoundEffectController* controller = Item(id);
    if (!controller)
        Debug::LogWarning("[SoundManager] Can't find sound with id: " + id + " for " + operation +
                          "!");
    return controller;
}

void VortaSoundManager::Play(platform::AudioClip* clip) {
    if (!clip) {
        Debug::LogWarning("[SoundManager] Can't play a NULL clip.");
        return;
    }
    // A clip is registered on its first play and recognised as a duplicate afterwards. Playing it
    // by name relies on the effect taking the clip's name as its id.
    RegisterSound(std::make_shared<SoundEffect>(clip), true);
    Play(clip->name());
}

void VortaSoundManager::Play(const std::string& id) {
    if (id.empty()) {
        Debug::LogWarning("[SoundManager] Can't find sound with id NULL.");
        return;
    }
    if (SoundEffectController* controller = Find(id, "Play")) {
        // Read at every play, so a changed switch counts from the next play on.
        CheckSoundEnabled(controller);
        controller->Play();
    }
}

void VortaSoundManager::PlayQueued(const std::string& id) {
    if (SoundEffectController* controller = Find(id, "PlayQueued")) {
        CheckSoundEnabled(controller);
        controller->PlayQueued();
    }
}

void VortaSoundManager::Stop(const std::string& id) {
    if (SoundEffectController* controller = Find(id, "Stop")) controller->Stop();
}

void VortaSoundManager::PlayOneShot(const std::string& id) {
    if (SoundEffectController* controller = Find(id, "PlayOneShot")) {
        CheckSoundEnabled(controller);
        PlayOneShot(controller);
    }
}

void VortaSoundManager::PlayOneShot(const std::string& id, float volumeScale) {
    if (SoundEffectController* controller = Find(id, "PlayOneShot")) {
        CheckSoundEnabled(controller);
        PlayOneShot(controller, volumeScale);
    }
}

void VortaSoundManager::PlayOneShot(SoundEffectController* controller) {
    // Without an explicit scale, the effect's own volume is used.
    if (controller && controller->sound) PlayOneShot(controller, controller->sound->volume);
}

void VortaSoundManager::PlayOneShot(SoundEffectController* controller, float volumeScale) {
    if (controller) PlayOneShot(controller->SoundClip(), volumeScale);
}

void VortaSoundManager::PlayOneShot(platform::AudioClip* clip, float volumeScale) {
    SoundEffectController* shared = sharedSndEffect.Get();
    if (!shared) return;
    // The clip sounds on the shared controller, whatever controller it came from, so the switch
    // has to be applied to this one.
    CheckSoundEnabled(shared);
    shared->PlayOneShot(clip, volumeScale);
}

void VortaSoundManager::PlayMusic(const std::string& musicId, bool restart, float fadeInTime,
                                  float fadeOutTime) {
    // The id is optional: while no music has been chosen it equals no string, so the first request
    // always gets through.
    if (currentMusicId == musicId && !restart) return;
    StopMusic(fadeOutTime);
    SoundEffectController* controller = Item(musicId);
    // For an unknown id the old track has already been told to stop, and the current id is not
    // replaced.
    if (!controller) return;
    CheckMusicEnabled(controller);
    // A fade time of zero or less starts the track at once.
    if (fadeInTime > 0.f)
        controller->PlayFadeIn(fadeInTime, !MusicSwitchedOn());
    else
        controller->Play();
    currentMusicId = musicId;
}

void VortaSoundManager::StopMusic(float fadeOutTime) {
    // The current id is kept after stopping, which lets SetMusicVolume start the same track again.
    if (!currentMusicId) return;
    SoundEffectController* controller = Item(*currentMusicId);
    if (!controller) return;
    if (fadeOutTime > 0.f)
        controller->StopFadeOut(fadeOutTime);
    else
        controller->Stop();
}

void VortaSoundManager::SetMusicVolume(bool active) {
    // Switching music off stops the track instead of muting it. Switching it on starts the track
    // only if its first source is not playing, so running music is not restarted.
    if (!active) {
        StopMusic(0.f);
    } else if (SoundEffectController* music = currentMusicId ? Item(*currentMusicId) : nullptr) {
        platform::AudioSource* first = music->AudioSrc();
        if (first && !first->isPlaying()) music->Play();
        if (first) first->SetVolume(1.f);
    }
    if (MusicSource) MusicSource->SetVolume(active ? 1.f : 0.f);
    OnMusicChanged.Raise(active);
}

void VortaSoundManager::SetSFXVolume(bool active) {
    // Touches only FXSource; the controllers pick up the new state at their next play, through
    // CheckSoundEnabled.
    if (FXSource) FXSource->SetVolume(active ? 1.f : 0.f);
    OnSoundFXChanged.Raise(active);
}

void VortaSoundManager::CheckSoundEnabled(SoundEffectController* controller) const {
    // A controller without audio sources has nothing to set and is left alone.
    if (controller && !controller->audioSourceBuffer.empty())
        controller->SetVolume(SoundSwitchedOn() ? 1.f : 0.f);
}

void VortaSoundManager::CheckMusicEnabled(SoundEffectController* controller) const {
    if (controller && !controller->audioSourceBuffer.empty())
        controller->SetVolume(MusicSwitchedOn() ? 1.f : 0.f);
}

void VortaSoundManager::SetMuteStateForAll(bool mute) {
    // Works by enabling or disabling the components and leaves their volumes untouched.
    for (const auto& [id, controller] : soundsDictionary)
        if (controller) controller->SetEnabled(!mute);
}

void VortaSoundManager::SetVolumeEnabledForAll(bool enabled) {
    for (const auto& [id, controller] : soundsDictionary)
        if (controller) controller->SetVolume(enabled ? 1.f : 0.f);
}

void VortaSoundManager::SetVolumeEnabledForMusic(bool enabled) {
    // Changes only the volume, so muted music keeps its place, unlike SetMusicVolume, which stops
    // it.
    if (SoundEffectController* music = currentMusicId ? Item(*currentMusicId) : nullptr)
        music->SetVolume(enabled ? 1.f : 0.f);
    OnMusicChanged.Raise(enabled);
}

void VortaSoundManager::SetVolumeEnabledForSoundEffects(bool enabled) {
    // Without current music no id matches, so all controllers are changed, the shared one
    // included.
    for (const auto& [id, controller] : soundsDictionary)
        if (controller && id != currentMusicId) controller->SetVolume(enabled ? 1.f : 0.f);
    OnSoundFXChanged.Raise(enabled);
}

}  // namespace Vorta
