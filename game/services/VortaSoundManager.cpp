#include "game/services/VortaSoundManager.h"

#include <algorithm>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaSoundManager, "Vorta.VortaSoundManager") {
    type.Field("registeredSoundsList", &Vorta::VortaSoundManager::registeredSoundsList);
}

namespace Vorta {

platform::Event<bool> VortaSoundManager::OnSoundFXChanged;
platform::Event<bool> VortaSoundManager::OnMusicChanged;

namespace {

bool MusicEnabled() {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    auto settings = game ? game->Settings() : nullptr;
    return !settings || settings->MusicEnabled;
}

}  // namespace

void VortaSoundManager::Awake() {
    SoundManager::Awake();
    soundsDictionary.clear();
    for (const auto& record : registeredSoundsList) AddSound(record, true);
}

void VortaSoundManager::RegisterSound(std::shared_ptr<SoundEffect> effect, bool checkForDuplicate) {
    if (!effect) return;
    if (checkForDuplicate &&
        std::any_of(registeredSoundsList.begin(), registeredSoundsList.end(),
                    [&](const auto& known) { return known && *known == *effect; }))
        return;
    registeredSoundsList.push_back(effect);
    AddSound(effect, true);
}

bool VortaSoundManager::AddSound(std::shared_ptr<SoundEffect> effect, bool checkForDuplicate) {
    if (!effect) return false;
    if (checkForDuplicate && soundsDictionary.count(effect->id)) return false;
    auto* controller = gameObject()->AddComponent<SoundEffectController>();
    effect->ResetDefaults();
    const std::string id = effect->id;
    controller->InitComponent(std::move(effect));
    soundsDictionary[id] = controller;
    return true;
}

SoundEffectController* VortaSoundManager::Item(const std::string& id) const {
    auto found = soundsDictionary.find(id);
    return found == soundsDictionary.end() ? nullptr : found->second.Get();
}

void VortaSoundManager::PlayMusic(const std::string& musicId, bool restart, float fadeInTime,
                                  float fadeOutTime) {
    if (currentMusicId == musicId && !restart) return;
    StopMusic(fadeOutTime);
    SoundEffectController* controller = Item(musicId);
    if (!controller) return;
    CheckMusicEnabled(controller);
    if (fadeInTime > 0.f)
        controller->PlayFadeIn(fadeInTime, !MusicEnabled());
    else
        controller->Play();
    currentMusicId = musicId;
}

void VortaSoundManager::StopMusic(float fadeOutTime) {
    if (!currentMusicId) return;
    SoundEffectController* controller = Item(*currentMusicId);
    if (!controller) return;
    if (fadeOutTime > 0.f)
        controller->StopFadeOut(fadeOutTime);
    else
        controller->Stop();
}

void VortaSoundManager::SetMusicVolume(bool active) {
    if (!active) {
        StopMusic(0.f);
    } else if (SoundEffectController* music = currentMusicId ? Item(*currentMusicId) : nullptr) {
        platform::AudioSource* first =
            music->audioSourceBuffer.empty() ? nullptr : music->audioSourceBuffer.front().Get();
        if (first && !first->isPlaying()) music->Play();
        if (first) first->SetVolume(1.f);
    }
    if (MusicSource) MusicSource->SetVolume(active ? 1.f : 0.f);
    OnMusicChanged.Raise(active);
}

void VortaSoundManager::SetSFXVolume(bool active) {
    if (FXSource) FXSource->SetVolume(active ? 1.f : 0.f);
    OnSoundFXChanged.Raise(active);
}

void VortaSoundManager::CheckMusicEnabled(SoundEffectController* controller) const {
    if (controller && !controller->audioSourceBuffer.empty())
        controller->SetVolume(MusicEnabled() ? 1.f : 0.f);
}

}  // namespace Vorta
